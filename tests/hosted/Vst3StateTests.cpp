#include "host/BlockStream.h"
#include "host/StateDocument.h"
#include "hosted/HostedTest.h"

#include <pluginterfaces/vst/ivstcomponent.h>

namespace vrnx::test
{
namespace
{

// What JUCE's VST 3 wrapper appends to the plug-in's own state: 8 zero bytes, a tree, its size and this identifier.
constexpr auto trailerIdentifier = "JUCEPrivateData";
constexpr size_t sizeFieldBytes = 8;
constexpr int stateHeaderSize = 8, lengthOffset = 4;

// Fewer than JUCE's own trailer, or its size, has.
constexpr int maxBytesPerRead = 7;

/** The plug-in's own part of a state that the VST 3 wrapper wrote: its header, its document and a zero byte. */
juce::MemoryBlock getOwnPart (const juce::MemoryBlock& state)
{
    const auto length = juce::ByteOrder::littleEndianInt (state.begin() + lengthOffset);
    return { state.getData(), stateHeaderSize + length + 1 };
}

juce::MemoryBlock writeTree (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

juce::MemoryBlock createTrailerTree (bool bypassed)
{
    return writeTree (juce::ValueTree (trailerIdentifier).setProperty ("Bypass", bypassed, nullptr));
}

/** A tree inside each of its kind, as ValueTree::writeToStream would write it, but without building it. */
juce::MemoryBlock createNestedTree (int depth)
{
    juce::MemoryOutputStream stream;

    for (int level = 0; level < depth; ++level)
    {
        stream.writeString ("a");
        stream.writeCompressedInt (0);
        stream.writeCompressedInt (level + 1 < depth ? 1 : 0);
    }

    return stream.getMemoryBlock();
}

/** One tree with that many properties, as ValueTree::writeToStream would write it, but without building it. */
juce::MemoryBlock createWideTree (int numProperties)
{
    juce::MemoryOutputStream stream;
    stream.writeString (trailerIdentifier);
    stream.writeCompressedInt (numProperties);

    for (int property = 0; property < numProperties; ++property)
    {
        stream.writeString ("p" + juce::String (property));
        juce::var (property).writeToStream (stream);
    }

    stream.writeCompressedInt (0);
    return stream.getMemoryBlock();
}

juce::MemoryBlock
withTrailer (const juce::MemoryBlock& ownPart, const juce::MemoryBlock& tree, juce::uint64 claimedSize)
{
    juce::MemoryOutputStream stream;
    stream << ownPart;
    stream.writeInt64 (0);
    stream << tree;
    stream.writeInt64 ((juce::int64) claimedSize);
    stream << trailerIdentifier;
    return stream.getMemoryBlock();
}

juce::MemoryBlock withTrailer (const juce::MemoryBlock& ownPart, const juce::MemoryBlock& tree)
{
    return withTrailer (ownPart, tree, tree.getSize());
}

/** The tree of a state's trailer, which the test trusts, since the plug-in wrote it. */
juce::ValueTree readTrailerTree (const juce::MemoryBlock& state)
{
    const auto ownSize = getOwnPart (state).getSize() + sizeFieldBytes;
    const auto treeSize = state.getSize() - ownSize - sizeFieldBytes - std::strlen (trailerIdentifier);
    return juce::ValueTree::readFromData (state.begin() + ownSize, treeSize);
}

juce::String getSamplePath (const juce::MemoryBlock& state)
{
    return host::StateDocument (state).getSamplePath();
}

/** What a VST 3 host holds of the plug-in's processor. */
Steinberg::Vst::IComponent& getComponent (host::HostedPlugin& plugin)
{
    struct Visitor : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* component = nullptr;
    } visitor;

    plugin.getInstance().getExtensions (visitor);
    return *visitor.component;
}

/** An instance with a sample, and a state of it with another, which it has to take for a case to pass. */
class Vst3States : public HostedTest
{
protected:
    Vst3States()
    {
        before = plugin->getState();
        plugin->setState (withSample (*plugin, writeTones ("other.wav"), 0.25));
        other = plugin->getState();
        plugin->setState (before);
    }

    testing::AssertionResult takes (const juce::MemoryBlock& state)
    {
        plugin->setState (before);
        plugin->setState (state);
        const auto path = getSamplePath (plugin->getState());

        if (path == getSamplePath (other))
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << "it holds " << path;
    }

    const std::unique_ptr<host::HostedPlugin> plugin = loadWithSample (writeTones());
    juce::MemoryBlock before, other;
};

INSTANTIATE_TEST_SUITE_P (Hosted, Vst3States, testing::Values (Interface::vst3), testing::PrintToStringParamName());

TEST_P (Vst3States, ATrailerThatDoesNotFitIsIgnoredAndTheStateStillRead)
{
    const auto own = getOwnPart (other);
    const auto tree = createTrailerTree (false);
    const auto wholeSize = (juce::uint64) withTrailer (own, tree).getSize();
    const auto nested = createNestedTree (100000);

    const std::vector<std::pair<juce::String, juce::MemoryBlock>> cases {
        { "of 2^31 bytes", withTrailer (own, tree, juce::uint64 (1) << 31) },
        { "of 2^32 - 20 bytes", withTrailer (own, tree, (juce::uint64 (1) << 32) - 20) },
        { "of 0x7fffffffffffff00 bytes", withTrailer (own, tree, 0x7fffffffffffff00) },
        { "that reaches into the 8 bytes before it", withTrailer (own, tree, tree.getSize() + 1) },
        { "as long as the whole state", withTrailer (own, tree, wholeSize) },
        { "nested 100,000 deep", withTrailer (own, nested) },
        { "with 25,000 properties", withTrailer (own, createWideTree (25000)) },
    };

    for (const auto& [name, state] : cases)
        EXPECT_TRUE (takes (state)) << name;

    EXPECT_TRUE (playsTones (*plugin));
}

TEST_P (Vst3States, AnyOneAlteredByteOfTheTrailerLeavesTheStateReadable)
{
    const auto ownSize = getOwnPart (other).getSize();

    for (auto position = ownSize; position < other.getSize(); ++position)
    {
        for (const auto flip : { 0x01, 0x80, 0xff })
        {
            auto state = other;
            state[position] ^= (char) flip;
            ASSERT_TRUE (takes (state)) << "byte " << position << " ^ " << flip;
        }
    }

    EXPECT_TRUE (playsTones (*plugin));
}

TEST_P (Vst3States, ASoundTrailerIsStillRead)
{
    const auto own = getOwnPart (other);

    for (const auto bypassed : { true, false })
    {
        ASSERT_TRUE (takes (withTrailer (own, createTrailerTree (bypassed))));
        EXPECT_EQ ((bool) readTrailerTree (plugin->getState()).getProperty ("Bypass"), bypassed);
    }
}

TEST_P (Vst3States, AStreamThatGivesAFewBytesAtATimeIsReadWhole)
{
    for (const auto tellsItsSize : { true, false })
    {
        plugin->setState (before);
        host::BlockStream stream (other.getData(), other.getSize(), maxBytesPerRead, tellsItsSize);

        EXPECT_EQ (getComponent (*plugin).setState (&stream), Steinberg::kResultTrue);
        EXPECT_EQ (stream.getPosition(), (Steinberg::int64) other.getSize());
        EXPECT_EQ (getSamplePath (plugin->getState()), getSamplePath (other))
            << (tellsItsSize ? "with" : "without") << " its size";
    }
}

} // namespace
} // namespace vrnx::test
