/*
 * Exercises collision between colliders, ray and sphere queries, pointer picking and the motion of
 * a tossed body. The contact tests load a small scene, step one frame and compare the list that
 * the ContactNoter components filled during that step. That list is shared by the noters, so its
 * order is the order in which the callbacks ran. Queries are made directly, without a step in
 * between.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/Picking.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Input.h"
#include "tests/support/SceneFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the noters of a scene; NextContacts empties it before it steps.
std::vector<std::string> contacts;

}  // namespace

/// Notes its contacts, and switches off the node it is told to at the first.
class ContactNoter : public Component {
public:
    Handle<Node> victim;

    DESCRIBE(ContactNoter, FIELDS(victim))

private:
    void OnTriggerEnter(Node& other) override {
        contacts.push_back(node->name + "-" + other.name);
        // Runs after the contact is noted, so the list shows the callback that did the switching
        // off. With no victim set, nothing more happens.
        if (victim) victim->SetActive(false);
    }
};
REGISTER(ContactNoter)

class PhysicsTest : public SceneFixture {
protected:
    // Layer 1 meets layer 2, and layer 3 meets itself. Layer 2 is not paired with itself, which
    // the tests below rely on.
    PhysicsTest() { Assets::Define("physics", "meets: {1: [2], 3: 3}"); }

    std::vector<std::string> NextContacts() {
        contacts.clear();
        Step();
        // Returns a copy, so a result stays as it was when a later call clears the shared list.
        return contacts;
    }
};

TEST_F(PhysicsTest, ShapesFollowTheirNodesTurnAndScale) {
    const char* plank = "rotate: [0, 45, 0], BoxCollider: {size: [0.2, 0.2, 10]}";
    // The crossed boxes test edge against edge: turned by 45 degrees, each reaches 0.707 towards
    // the other, 1.414 together, so they meet at 1.38 and miss at 1.45. The spheres stand 1.13
    // apart and meet once one axis of the first is scaled by 2, so the largest scale sets the
    // radius. The plank and the box at [3, 0, 1] have overlapping upright bounds but do not touch.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"SphereCollider: {}", "at: [0.8, 0, 0.8], SphereCollider: {}", false},
        {"scale: [1, 2, 1], SphereCollider: {}", "at: [0.8, 0, 0.8], SphereCollider: {}", true},
        {"scale: 9, BoxCollider: {}", "SphereCollider: {}", true},
        {"BoxCollider: {}", "at: [0.9, 0, 0.9], SphereCollider: {}", false},
        {plank, "at: [3, 0, 3], SphereCollider: {}", true},
        {plank, "at: [3, 0, -3], SphereCollider: {}", false},
        {plank, "at: [3, 0, 3], BoxCollider: {}", true},
        {plank, "at: [3, 0, 1], BoxCollider: {}", false},
        {"rotate: [45, 0, 0], BoxCollider: {}", "at: [0, 1.38, 0], rotate: [0, 0, 45], BoxCollider: {}", true},
        {"rotate: [45, 0, 0], BoxCollider: {}", "at: [0, 1.45, 0], rotate: [0, 0, 45], BoxCollider: {}", false},
        {"scale: [-1, 1, 1], BoxCollider: {center: [4, 0, 0]}", "at: [-4.7, 0, 0], BoxCollider: {}", true}};
    for (const auto& [one, other, meet] : cases) {
        Load(fmt::format("children: [{{name: A, layer: 3, ContactNoter: {{}}, {}}}, {{name: B, layer: 3, {}}}]", one,
                         other));
        // A alone carries a noter, so a meeting gives one entry, not two.
        EXPECT_EQ(NextContacts().size(), meet ? 1u : 0u) << one << " and " << other;
    }
}

TEST_F(PhysicsTest, BothSidesHearOncePerEntry) {
    Load(R"(
children:
  - {name: Hero, layer: 1, SphereCollider: {}, ContactNoter: {}}
  - {name: Foe, layer: 2, at: [0, 0, 5], SphereCollider: {}, ContactNoter: {}}
  - {name: Mate, layer: 2, at: [0, 0, 5], SphereCollider: {}, ContactNoter: {}}
  - {name: Tail}
)");
    const auto entry = ElementsAre("Hero-Foe", "Foe-Hero");
    Node& foe = At("Foe");
    EXPECT_THAT(NextContacts(), IsEmpty()) << "layer 2 does not meet itself";
    foe.SetPosition({0, 0, -5});
    EXPECT_THAT(NextContacts(), IsEmpty()) << "a jump is not swept";
    foe.SetPosition({0, 0, 0.5f});
    EXPECT_THAT(NextContacts(), entry);

    // Foe still overlaps Hero here. A new tag, size or parent must not end the contact, or the
    // next step would report a second entry.
    foe.tag = "Obstacle";
    foe.SetLocalScale(2);
    foe.SetParent(At("Tail"));
    EXPECT_THAT(NextContacts(), IsEmpty());
    // Switching off and on again ends the old contact even with no step in between, so the overlap
    // counts as a new entry.
    foe.SetActive(false);
    foe.SetActive(true);
    EXPECT_THAT(NextContacts(), entry);
    foe.Move({9, 0, 0});
    // This step sees Foe apart from Hero. Without it the two moves would cancel out before the
    // next check and no new entry would follow.
    Step();
    foe.Move({-9, 0, 0});
    EXPECT_THAT(NextContacts(), entry);
    foe.Destroy();
    Step();
    EXPECT_THAT(NextContacts(), IsEmpty());
}

TEST_F(PhysicsTest, ContactsComeOldestFirstAndSkipWhatWasSwitchedOff) {
    Load(R"(
children:
  - {name: A, layer: 2, BoxCollider: {}, ContactNoter: {victim: ../B}}
  - {name: B, layer: 2, BoxCollider: {}, ContactNoter: {}}
  - {name: Hero, layer: 1, BoxCollider: {}, ContactNoter: {}}
  - {name: C, layer: 2, BoxCollider: {}}
)");
    // A and Hero are handled first, and A's callback switches B off. The overlap of B and Hero is
    // then dropped for both sides, although B was active when the step began. C has no noter, so
    // its contact shows from Hero's side alone.
    EXPECT_THAT(NextContacts(), ElementsAre("A-Hero", "Hero-A", "Hero-C"));
}

TEST_F(PhysicsTest, RaysAndBallsFindRunningCollidersOfTheirLayers) {
    Load(R"(
children:
  - {name: Chest, layer: 15, at: [0, 0, 10], rotate: [0, 45, 0], BoxCollider: {size: 2}}
  - {name: Bush, at: [0, 0, 5], SphereCollider: {radius: 1}}
  - {name: Behind, at: [0, 0, -5], SphereCollider: {}, BoxCollider: {}}
  - {name: Off, at: [0, 0, 2], BoxCollider: {enabled: false}}
)");
    const Ray ray{{0, 0, 0}, kForward};
    EXPECT_EQ(Physics::Raycast(ray, 40).value().node, &At("Bush"));
    // The chest is 2 wide and turned by 45 degrees, so the ray meets its edge, half a diagonal or
    // 1.414 in front of the centre.
    EXPECT_NEAR(Physics::Raycast(ray, 40, Layers::Only(15)).value().distance, 10 - std::sqrt(2), 1e-4);
    // Bush begins at 5 - 1 = 4, just beyond this reach.
    EXPECT_FALSE(Physics::Raycast(ray, 3.9f));
    // At x = 1.5 the ray passes Bush, which reaches 1, and Chest, which reaches 1.414.
    EXPECT_FALSE(Physics::Raycast({{1.5f, 0, 0}, kForward}, 40));

    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 3), IsEmpty());
    At("Chest").SetPosition({0, 0, 4});
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 3), ElementsAre(&At<Collider>("Chest"))) << "within the same frame";
}

TEST_F(PhysicsTest, ThePointerPicksTheNearestColliderThatTakesIt) {
    Load(R"yaml(
children:
  - {name: Camera, Camera: {size: 10}}
  - {name: Zone, at: [0, 0, 3], BoxCollider: {size: [50, 50, 1]}}
  - {name: Far, at: [2, 5, 20], SphereCollider: {}, PointerEvents: {onDown: Node.SetActive(false)}}
  - {name: Near, at: [2, 5, 10], SphereCollider: {}, PointerEvents: {onDown: Node.SetActive(false)}}
  - {name: Aside, at: [9, 0, 10], SphereCollider: {}, PointerEvents: {}}
)yaml");
    const std::vector<Picking::Target> targets = Picking::Targets();
    ASSERT_EQ(targets.size(), 1u);
    // Size 10 is half the visible height, so 1280 pixels show 20 units at 64 pixels each: 360 + 2
    // * 64 = 488 and 640 + 5 * 64 = 960. Far has the same centre but lies behind Near, and Zone
    // takes no pointer events.
    EXPECT_NEAR(glm::distance(targets[0].area.Centre(), Vec2(488, 960)), 0, 0.1);
    Input::Post({InputEvent::Type::PointerDown, targets[0].area.Centre()});
    Step();
    EXPECT_FALSE(At("Near").IsActive());
    EXPECT_TRUE(At("Far").IsActive());
}

TEST_F(PhysicsTest, ATossedBodyBouncesToRestAtAnyGameSpeed) {
    for (const float scale : {1.f, 8.f}) {
        Load("children: [{name: Coin, at: [0, 4, 0], RigidBody: {gravity: 10, restHeight: 0.2}}]");
        Time::SetScale(scale);
        At<RigidBody>("Coin").AddImpulse({2, 5, 0});
        float peak = 0;
        // Dividing by the scale gives both runs about the same game time: 180 frames at 1, 23 at
        // 8.
        for (int frame = 0; frame < 180 / scale; ++frame) {
            Step();
            peak = std::max(peak, At("Coin").Position().y);
        }
        // An upward speed of 5 against gravity 10 rises 25 / 20 = 1.25 above the start at 4.
        EXPECT_NEAR(peak, 5.25, 0.03);
        EXPECT_FALSE(At<RigidBody>("Coin").IsMoving());
        EXPECT_FLOAT_EQ(At("Coin").Position().y, 4.2f);
        // The first landing comes after about 0.96 seconds, at x = 1.9, so passing 2.3 takes
        // travel after the bounce.
        EXPECT_GT(At("Coin").Position().x, 2.3f);
    }
}
