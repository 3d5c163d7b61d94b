#pragma once

namespace vrnx
{

/** An empty polymorphic root, for objects that have nothing else in common. */
class Object
{
public:
    virtual ~Object() = default;
};

} // namespace vrnx
