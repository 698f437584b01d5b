/*
 * Builds scenes from YAML and checks how templates, parameters, repeated rows and references turn
 * into nodes and component fields, and how mistakes are reported. The fixture defines two
 * templates and a table, which the tests then name in their scene text. Probe, a component with a
 * field of many sorts, shows what was read. Mistakes in the data throw at loading, whereas calls
 * that cannot be made are found only by the scene's check.
 */
#include "tests/platform/scene/Probe.h"
#include "tests/support/SceneFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BlueprintTest : public SceneFixture {
protected:
    BlueprintTest() {
        // The parameter twice is computed from size, so size 4 gives 8. Label exists only when a
        // label is given, and content names the child that takes in the user's own children. The
        // template may name itself in spawn, because that does not build another box on loading.
        Assets::Define("templates/box", R"(
            params: {size: 1, label: ~, twice: $(size * 2)}
            content: Body
            Probe: {number: $twice, text: $label, mood: very-angry, spawn: box}
            children:
              - {name: Body, Probe: {number: 7, text: body}}
              - {name: Label, if: $label})");
        // Does no harm until a scene uses it; the test of bad data does so.
        Assets::Define("templates/loop", "use: loop");
        Assets::Define("database/fruit", "[{ident: apple, cost: 3}, {ident: pear, cost: 5}]");
    }
};

TEST_F(BlueprintTest, TemplatesTakeParametersOverridesAndChildren) {
    Load(R"(
        children:
          - {name: Plain, use: box}
          - name: Dressed
            use: box
            with: {size: 4, label: Hi}
            Probe: {color: "#ff0000/0.5"}
            set: {Body: {Probe: {number: 9}}, Label: {active: false}}
            children: [{name: Inside}, {name: Beside, in: .}])");

    EXPECT_EQ(At<Probe>("Plain").number, 2);
    EXPECT_FALSE(At("Plain").Find("Label"));
    const Probe& dressed = At<Probe>("Dressed");
    // The overrides are merged into the template's Probe: the color is new, while number and mood
    // still come from the box.
    EXPECT_EQ(dressed.number, 8);
    EXPECT_EQ(dressed.mood, Probe::Mood::VeryAngry);
    EXPECT_EQ(dressed.color, kRed.WithAlpha(0.5f));
    EXPECT_EQ(At<Probe>("Dressed/Body").number, 9);
    EXPECT_EQ(At<Probe>("Dressed/Body").text, "body");
    EXPECT_FALSE(At("Dressed/Label").IsActive());
    // Inside went into Body, the template's content node; "in: ." put Beside directly under
    // Dressed.
    EXPECT_TRUE(At("Dressed").Find("Body/Inside") && At("Dressed").Find("Beside"));

    // The spawn field holds a pattern that never wakes itself. Make builds a running node from it.
    EXPECT_FALSE(dressed.spawn->IsAwake());
    EXPECT_TRUE(dressed.spawn->spawn.Make(At("Plain")).IsRunning());
}

TEST_F(BlueprintTest, RowsRepeatOverAList) {
    Assets::Define("database/steps", "[{cost: 4, place: pear}]");
    // The raw string needs a delimiter of its own, as the text contains a parenthesis followed by
    // a quote, which would end a plain one.
    Load(R"yaml(
        Probe: {nodes: "*", steps: !file database/steps}
        children:
          - each: fruit
            name: $item.ident
            at: [0, $(-150 * index)]
            Probe: {text: "$number: $item.cost$$", event: "/ > Probe.Add($item.cost)"})yaml");

    // Pear is the second row: number counts from 1 and gives 2, index counts from 0 and gives -150
    // * 1 for its height. The doubled dollar sign stands for a single one.
    EXPECT_EQ(At<Probe>("pear").text, "2: 5$");
    EXPECT_EQ(At("pear").Position().y, -150);
    EXPECT_THAT(At<Probe>("").nodes, ElementsAre(&At("apple"), &At("pear")));
    EXPECT_THAT(At<Probe>("pear").event.Calls(), ElementsAre("Probe.Add(5)"));
    At<Probe>("pear").event.Invoke();
    // The leading slash sends the call to the root's Probe, not to pear's own.
    EXPECT_EQ(At<Probe>("").Field("number").Write().ToJson(), "5");
    // The path runs through a list entry, on to the node that place refers to, and into that
    // node's component.
    EXPECT_EQ(At<Probe>("").Field("steps[0].place.Probe.text").Write().ToJson(), R"("2: 5$")");
}

TEST_F(BlueprintTest, BadDataNamesItsFileLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"Probe: {number: many}", "test:2: expected a whole number, found 'many'"},
        {"Probe: {nmber: 1}", "test:2: expected a field of Probe (number, "},
        {"Probe: {mood: sad}", "test:2: expected one of Calm, VeryAngry"},
        {"Probe: {other: Nowhere}", "test:2: expected the path of a node"},
        {"Probe: {event: Probe.Fly}", "test:2: expected a described method of Probe"},
        {"Probe: {color: [1, 2]}", "test:2: expected a list of 4 numbers"},
        {"Prob: {}", "test:2: expected a registered component class"},
        {"childs: []", "test:2: expected a component, or name"},
        {"children: [3]", "test:2: expected a map"},
        {"use: nothing", "test:2: expected a file data/nothing.yaml"},
        {"use: loop", "data/templates/loop.yaml:1: expected a template that does not use itself"},
        {"use: box\nwith: {sise: 1}", "test:3: expected a parameter of the template (size, "},
        {"tag: $what", "test:2: expected a parameter"},
        {"at: [1, 2", "not well-formed"},
        {"name: Again", "test:2: the key 'name' is given twice"}};
    for (const auto& [yaml, message] : cases) {
        const auto load = [this, &text = yaml] { Load("name: Top\n" + text); };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(BlueprintTest, TheCheckFindsCallsThatCannotBeMade) {
    Load("Probe: {event: [Probe.Add(1), Probe.Add(one), Gone > Probe.Ping]}");
    // The first call is sound and goes unreported; the second has a bad argument and the third a
    // missing node.
    EXPECT_THAT(scene->Check(), ElementsAre(HasSubstr("a whole number"), HasSubstr("Probe.Ping")));
}

}  // namespace
