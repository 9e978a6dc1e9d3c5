/*
 * Turns short XML texts into layouts and checks the nodes, bindings, timelines and errors that
 * result. The fixture writes each text to a temporary folder on the search path, loads it by file
 * name with a shared binding and puts it on the stage. Outlets and handlers therefore have to be
 * on the binding before the load. Callbacks add words to one string, which shows their order.
 */
#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct EngineLayout : testing::Test {
  EngineLayout() { base::Files::Instance().addSearchPath(folder.path()); }

  std::string write(const std::string& xml, std::string file = "") {
    // Each unnamed text gets a new number, so a second load in the same test reads a file of its
    // own. The missing outlet test counts on this when it expects Test2.ccbi.
    if (file.empty()) file = "Test" + std::to_string(++files) + ".ccbi";
    base::writeFileAtomically(folder.path() / file, xml);
    return file;
  }
  Layout& load(const std::string& xml) {
    return *stage.scene().addChild(Layouts::Instance().load(write(xml), binding));
  }
  auto note(std::string word) {
    // The word is copied into the handler, which runs long after this call has returned.
    return [=, this] { events += word + " "; };
  }

  int files = 0;
  std::string events;
  support::TempFolder folder;
  support::Stage stage{{640, 1136}};
  // Has to stand before the binding, which is built from *owner, as members are initialised in the
  // order of their declaration. A test may reset it to see what happens to handlers whose owner is
  // gone.
  std::unique_ptr<base::Owner> owner = std::make_unique<base::Owner>();
  LayoutBinding binding{*owner, "Main"};
};

TEST_F(EngineLayout, PlacesFollowTheParentAndTheScreen) {
  Layout& layout = load(R"(<layout size="screen">
    <node name="box" anchor="top" size="100%-40 25vh">
      <node name="corner" pos="100%-10 50vw+5"/>
      <repeat count="5" columns="2" step="50% -30"><node name="slot{i}" pos="10 100"/></repeat>
    </node>
  </layout>)");
  // On a 640 by 1136 screen the box is 640 - 40 = 600 wide and 25% of 1136 = 284 high. The top
  // anchor centres it at x (640 - 600) / 2 = 20 and puts its lower edge at 1136 - 284 = 852.
  EXPECT_EQ(layout.get("box").worldBounds(), Rect(20, 852, 600, 284));
  // The percentage refers to the box, 600 - 10 = 590, but vw refers to the screen, 320 + 5 = 325.
  EXPECT_EQ(layout.get("corner").position(), Vec2(590, 325));
  // Copies are numbered from 1, so slot4 is in the second column of the second row: x is 10 + 300
  // and y is 100 - 30.
  EXPECT_EQ(layout.get("slot4").position(), Vec2(310, 70));
}

TEST_F(EngineLayout, OwnAttributesWinOverLaterStylesOverEarlierOnes) {
  Layouts::Instance().setTranslator({owner.get(), [](const std::string& key) { return "<" + key + ">"; }});
  Layout& layout = load(R"(<layout>
    <color name="mine" value="#f00"/>
    <style name="big" style="title" font="50" color="mine"/>
    <label name="a" style="note big" text="@greeting"/>
    <label name="b" style="big note" color="ink" text="@@home\nx"/>
  </layout>)");
  const Label &a = layout.get<Label>("a"), &b = layout.get<Label>("b");
  // The later style, big, wins here with its size and the layout's own red. A single @ sends the
  // rest of the text through the translator.
  EXPECT_EQ(std::tuple(a.fontSize(), a.color(), a.text()), std::tuple(50, colors::kRed, "<greeting>"));
  // With the order reversed note sets the size, and the label's own ink beats the red of big. A
  // doubled @ gives a plain one without translation, and the characters \n become a line break.
  EXPECT_EQ(std::tuple(b.fontSize(), b.color(), b.text()), std::tuple(18, Color::hex(0x1d1410), "@home\nx"));
}

TEST_F(EngineLayout, BindsWhatBothSidesNameAndToleratesTheRest) {
  Button* ok = nullptr;
  Label* absent = nullptr;
  binding.outlet("ok", ok).outlet("absent", absent).on("unused", note("unused")).on("down", note("down"));
  binding.on("tap", [&](Node& sender) { events += sender.name() + " "; });
  load(R"(<layout size="screen" priority="-300">
    <fill style="modal"/>
    <button style="red" outlet="ok" on="tap" onDown="down"/>
    <button style="red" on="forgotten" pos="100 100"/>
  </layout>)");
  EXPECT_EQ(absent, nullptr);
  EXPECT_TRUE(stage.log().contains("no handler for the callback forgotten"));

  // Neither button has a name attribute. This one is known by its outlet, which is what the
  // handler writes, and the next is found by its callback.
  stage.tap(*ok);
  stage.tap("forgotten");
  // The button can still be tapped, but its handlers belong to the owner and no longer run, so
  // nothing more is written.
  owner.reset();
  stage.tap(*ok);
  EXPECT_EQ(events, "down ok ");
}

// A popup asks for all of its outlets: one that the layout lacks fails the load at the layout's place.
TEST_F(EngineLayout, ABindingThatRequiresEveryOutletNamesTheFileOfOneThatIsMissing) {
  Button* ok = nullptr;
  Label* absent = nullptr;
  binding.outlet("ok", ok).requireEveryOutlet();
  const std::string xml = R"(<layout size="screen"><button style="red" outlet="ok"/></layout>)";
  EXPECT_NO_THROW(load(xml));
  // The same binding is used again, so this outlet is the one thing that changes between the load
  // that passes and the load that fails.
  binding.outlet("absent", absent);
  EXPECT_THAT([&] { load(xml); }, ThrowsMessage<base::FileError>(
                                      AllOf(HasSubstr("Test2.ccbi:1"), HasSubstr("no outlet absent"))));
}

TEST_F(EngineLayout, DocumentMembersGoOnlyToTheBindingOfTheirName) {
  // The prefix 1: addresses the binding of the document and 2: that of the owner; an outlet
  // without a prefix goes to the owner too. The text closes the layout tag because each use puts
  // its own opening tag in front.
  const std::string members = R"(<node outlet="1:inDocument"/><node outlet="inOwner"/>
    <timeline name="go"><call at="0" on="1:hit"/><call at="0" on="2:hit"/></timeline></layout>)";
  write(R"(<layout name="Part" autoplay="go">)" + members, "Part.ccbi");
  Node *inDocument = nullptr, *inOwner = nullptr, *inPart = nullptr;
  Timelines *timelines = nullptr, *partTimelines = nullptr;
  binding.outlet("inDocument", inDocument).outlet("inOwner", inOwner).outlet("mAnimationManager", timelines);
  binding.on("hit", note("owner"));

  // The layout is called Other and the binding Main, so the document's outlet, its timelines and
  // the 1:hit call find no taker. The owner's members do not depend on the name.
  load(R"(<layout name="Other" autoplay="go">)" + members);
  stage.advance(0.1);
  EXPECT_TRUE(inOwner && !inDocument && !timelines);
  EXPECT_EQ(std::exchange(events, ""), "owner ");

  LayoutBinding part(*owner, "Part");
  part.outlet("inDocument", inPart).outlet("mAnimationManager", partTimelines).on("hit", note("part"));
  // Has to come before the load, which looks here for a binding named like the included layout.
  binding.document(part);
  Layout& layout = load(
      R"(<layout name="Main"><include name="part" file="Part.ccbi"/><node outlet="1:inDocument"/></layout>)");
  stage.advance(0.1);
  // The included layout plays its own timeline: 1:hit reaches the handler of part, and 2:hit still
  // reaches the outer binding.
  EXPECT_EQ(events, "part owner ");
  EXPECT_EQ(timelines, &layout.timelines());
  EXPECT_EQ(partTimelines, &layout.get<Layout>("part").timelines());
  EXPECT_EQ(inDocument->parent(), &layout);
  EXPECT_EQ(inPart->parent(), &layout.get("part"));
}

TEST_F(EngineLayout, ATimelineEasesBetweenKeysAndMakesEveryCallInOrder) {
  binding.on("first", note("first")).on("second", note("second"));
  Layout& layout = load(R"(<layout autoplay="in">
    <node name="n" pos="10 20"/>
    <timeline name="in" next="rest">
      <animate node="n" move="0: 0 100 in 2; 1: 0 0" opacity="0: 0; 1: 200" visible="0: false; 0.6: true"/>
      <call at="1" on="late"/><call at="0.7" on="second"/><call at="0.6" on="first"/>
    </timeline>
    <timeline name="rest" duration="3"/>
  </layout>)");
  const Node& node = layout.get("n");
  Timelines& timelines = layout.timelines();
  // No handler called late was on the binding at the load; one may be set on the timelines
  // afterwards, as long as the call has not yet come due.
  timelines.setCallback("late", {owner.get(), note("late")});
  // The first keys apply before any time passes. Moves are offsets from the node's place, so 20 +
  // 100 gives 120.
  EXPECT_EQ(node.position(), Vec2(10, 120));
  // The timeline states no duration, so its last key or call, at 1, decides.
  EXPECT_EQ(timelines.runningDuration(), 1);

  Director::Instance().step(0.5);
  // Easing in at rate 2 turns half the time into 0.5 * 0.5 = 0.25 of the way: the offset falls
  // from 100 to 75 and y is 95. Opacity has no easing and is halfway to 200.
  EXPECT_EQ(std::tuple(node.position(), node.opacity(), node.isVisible()),
            std::tuple(Vec2(10, 95), 100, false));
  // One long step crosses the rest of the timeline. Its three calls still come by time, not in the
  // order of the file, and the next timeline takes over.
  Director::Instance().step(2);
  EXPECT_EQ(std::tuple(node.position(), node.opacity(), node.isVisible()),
            std::tuple(Vec2(10, 20), 200, true));
  EXPECT_EQ(events, "first second late ");
  EXPECT_EQ(timelines.runningName(), "rest");
}

TEST_F(EngineLayout, ACallbackMayRestartItsTimelineOrRemoveTheLayout) {
  int laps = 0;
  binding.on("after", note("after")).on("end", [&](Node& root) {
    // The first two laps start the timeline again and the third removes the layout. Either way the
    // call to after, due at the same moment, is dropped.
    ++laps < 3 ? static_cast<Layout&>(root).timelines().play("lap") : root.removeFromParent();
  });
  load(R"(<layout autoplay="lap">
    <timeline name="lap"><call at="0.2" on="end"/><call at="0.2" on="after"/></timeline>
  </layout>)");
  stage.advance(2);
  EXPECT_EQ(laps, 3);
  EXPECT_EQ(events, "");
}

TEST_F(EngineLayout, AFaultNamesItsFileAndLine) {
  Sprite* sprite = nullptr;
  // The outlet wants a Sprite, so the label that claims it below fails by its type.
  binding.outlet("sprite", sprite);
  const std::pair<const char*, const char*> faults[] = {
      {"<node></nod>", "mismatch"},
      {"<lable/>", "<lable>"},
      {R"(<label txet="a"/>)", "txet"},
      {R"(<label style="nope"/>)", "nope"},
      {R"(<label color="#12"/>)", "a colour"},
      {R"(<node pos="50%% 1"/>)", "a number"},
      {R"(<node anchor="middle"/>)", "top-left"},
      {R"(<label outlet="sprite"/>)", "outlet sprite"},
      {R"(<style name="a" style="a"/><node style="a"/>)", "itself"},
      {R"(<timeline name="t" next="u"/>)", "no timeline u"},
      {R"(<timeline name="t"><animate node="x"/></timeline>)", "name of a node"},
      {R"(<timeline name="t"><animate scale="0: 1 springy"/></timeline>)", "an easing"},
  };
  for (const auto& [line, problem] : faults) {
    const std::string file = write(std::string("<layout>\n") + line + "\n</layout>");
    EXPECT_THAT([&] { Layouts::Instance().load(file, binding); },
                ThrowsMessage<base::FileError>(AllOf(HasSubstr(file + ":2"), HasSubstr(problem))));
  }
  // A layout that includes itself has to end in an error that names the file, not in endless
  // loading.
  write(R"(<layout><include file="Loop.ccbi"/></layout>)", "Loop.ccbi");
  for (const char* file : {"Loop.ccbi", "Missing.ccbi"}) {
    EXPECT_THAT([&] { Layouts::Instance().load(file); }, ThrowsMessage<base::FileError>(HasSubstr(file)));
  }
}

// Also those that no journey happens to open.
TEST_F(EngineLayout, EveryPackedLayoutLoads) {
  const auto root = support::contentFolder() / "ccbi";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".ccbi" || entry.path().filename() == "Styles.ccbi") continue;
    // Names are made relative to the ccbi folder, so a layout in a subfolder keeps that part of
    // its name. No binding is given: callbacks without a handler must not fail a load.
    EXPECT_NO_THROW(Layouts::Instance().load(entry.path().lexically_relative(root)));
  }
}

}  // namespace
}  // namespace engine
