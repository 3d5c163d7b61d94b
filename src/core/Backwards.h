#pragma once

#include <iterator>
#include <utility>

namespace vrnx
{

/** Lets a range-for walk a container from its last element to its first.

    A temporary is kept alive for the loop, so a loop that changes the container walks a copy:
    `for (auto* client : backwards (getClients()))`.
*/
template <typename Container>
auto backwards (Container&& container)
{
    struct Range
    {
        Container elements;

        auto begin() { return std::make_reverse_iterator (std::end (elements)); }
        auto end() { return std::make_reverse_iterator (std::begin (elements)); }
    };

    return Range { std::forward<Container> (container) };
}

} // namespace vrnx
