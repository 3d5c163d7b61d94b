/*
 * Checks that objects write themselves into XML elements and read themselves back, and that
 * factories create objects from elements or from a menu. Note is the object under test and
 * NoteFactory makes notes under a chosen type name. The first tests write a note into a parent
 * element and read it again, once by way of a file. The factory tests fill a manager with groups
 * of factories and look at which group and which factory it uses.
 */
#include "core/SimpleNamableObject.h"
#include "core/XmlAbleFactoryManager.h"
#include "core/XmlDocuments.h"
#include "support/Scratch.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

struct Note : XmlAbleFactoryProduct,
              SimpleNamableObject
{
    // XmlAble is a virtual base, which the most derived class has to construct itself, so the
    // prefix is passed from here.
    explicit Note (const juce::String& prefix = "My") : XmlAble (prefix) {}

    juce::String getStaticTypeName() const override { return "StickyNote"; }
    void writeXml (juce::XmlElement& element, int) override { element.setAttribute ("text", text); }

    void readXml (const juce::XmlElement& element, int, juce::UndoManager*) override
    {
        text = element.getStringAttribute ("text");
    }

    juce::String text;
};

struct NoteFactory : XmlAbleFactory
{
    NoteFactory (const juce::String& typeName, bool isOffered = true) : type (typeName), offered (isOffered) {}

    bool canCreateFrom (const juce::XmlElement* element) const override { return element->hasTagName (type); }
    juce::String getMenuText() const override { return type; }
    bool isAvailableFor (int) const override { return offered; }
    juce::String getTypeName() const override { return type; }

    std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) override
    {
        auto note = std::make_unique<Note>();
        // The product takes its type name from its factory. That is how the factory tests can
        // expect "b" from a class whose own static name is "StickyNote".
        note->setFactory (this);
        return note;
    }

    juce::String type;
    bool offered;
};

TEST (XmlAbles, AnObjectComesBackWithItsIdentityAndContent)
{
    Note written, read;
    written.text = "hello";
    juce::XmlElement parent ("parent");
    written.writeToParent (parent, XmlFlags::hostState);

    // The tag is the prefix and the static type name joined in lower case: "My" and "StickyNote"
    // give "mystickynote". The type and the id come before what writeXml adds.
    EXPECT_EQ (parent.getFirstChildElement()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<mystickynote type=\"stickynote\" id=\"" + written.getId().toString() + "\" text=\"hello\"/>");

    read.readFromParent (parent, XmlFlags::hostState, nullptr);
    EXPECT_EQ (read.getId(), written.getId());
    EXPECT_EQ (read.text, "hello");
}

TEST (XmlAbles, WhatADocumentLacksStaysAsItWas)
{
    Note note;
    note.text = "kept";
    const auto id = note.getId();

    note.readFromParent (*juce::parseXML ("<p><other text='x'/></p>"), XmlFlags::hostState, nullptr);
    EXPECT_EQ (note.text, "kept");

    // Both tags match, since letter case is ignored, and the first one is used. It has no id, so
    // the note keeps its own.
    note.readFromParent (*juce::parseXML ("<p><MyStickyNote text='1'/><mystickynote text='2'/></p>"), 0, nullptr);
    EXPECT_EQ (note.text, "1");
    EXPECT_EQ (note.getId(), id);
}

TEST (XmlAbles, AnyPrefixGivesADocumentThatCanBeReadAgain)
{
    // This prefix starts with a digit and holds a space and angle brackets, none of which an XML
    // name may contain in that way.
    Note written ("14 <bits>"), read ("14 <bits>");
    written.text = "hello";
    juce::XmlElement parent ("parent");
    written.writeToParent (parent, XmlFlags::hostState);

    const auto file = Scratch::file ("new/folder/note.xml");
    // The file is parsed and dereferenced further down, so the test has to stop here if writing
    // failed.
    ASSERT_TRUE (writeXmlFile (parent, file));
    EXPECT_FALSE (writeXmlFile (parent, file.getParentDirectory()));

    read.readFromParent (*juce::parseXML (file), XmlFlags::hostState, nullptr);
    EXPECT_EQ (read.text, "hello");
}

TEST (Factories, OnlyTheLastGroupCreatesFromElements)
{
    NoteFactory a ("a"), b ("b");
    XmlAbleFactoryManager manager;
    EXPECT_EQ (manager.createFromXml (juce::XmlElement ("a")), nullptr);

    manager.addFactory (&a, "first");
    manager.addFactory (&b, "second");
    EXPECT_EQ (manager.createFromXml (juce::XmlElement ("a")), nullptr);
    EXPECT_EQ (manager.createFromXml (juce::XmlElement ("b"))->getTypeName(), "b");

    XmlAbleFactoryManager merged;
    // Merging puts both factories into a single group, which is then also the last one, so "a" can
    // be created where the two separate groups gave nothing.
    merged.addAllFrom (manager, "all");
    EXPECT_EQ (merged.getNumGroups(), 1);
    EXPECT_NE (merged.createFromXml (juce::XmlElement ("a")), nullptr);
}

TEST (Factories, TheMenuCreatesWhatWasChosenThoughSomeTypesAreNotOffered)
{
    NoteFactory a ("a"), hidden ("hidden", false), b ("b"), c ("c");
    XmlAbleFactoryManager manager;

    // One factory is added twice and one is not offered. The menu shows the first once and the
    // second not at all, and it starts with the group added last: "c, a, b".
    for (auto* factory : { &a, &hidden, &b, &a })
        manager.addFactory (factory, "first");

    manager.addFactory (&c, "second");

    ScriptedUser user;
    EXPECT_EQ (manager.showCreateMenu (0), nullptr);
    EXPECT_EQ (user.getMenuTexts(), "c, a, b");

    user.menuChoice = "b";
    EXPECT_EQ (manager.showCreateMenu (0)->getTypeName(), "b");
}

} // namespace
} // namespace vrnx::test
