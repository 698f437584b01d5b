#include "tools/playtest/Hands.h"

#include <map>

#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "services/widgets/Highlight.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/Inspect.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/ScreenSurvey.h"

namespace {

using Item = ScreenSurvey::Item;

/// Longer than one loop of a hand's stroke.
constexpr double kStrokeSeconds = 1;
/// The picture of a hand is looked at in so many squares each way.
constexpr int kSquares = 48;
/// What lies behind a picture of this opacity is not seen.
constexpr float kOpaque = 0.99f;

/// The finger of a lesson/hand: its "Icon", beside the "Ring" that it strikes. The fingertip is its pivot.
bool IsFinger(const Node& node) {
    const Image* image = node.Get<Image>();
    return node.name == "Icon" && image && image->sprite.Name() == "icons/hand" && node.Parent()->Find("Ring");
}

/// The middles of the squares of a picture that the hand fills, as shares of it from the bottom left.
std::vector<Vec2> Silhouette(const Sprite& sprite) {
    const std::vector<std::uint8_t> pixels = sprite.Pixels({kSquares, kSquares});
    std::vector<Vec2> points;
    for (int row = 0; row < kSquares; ++row) {
        for (int column = 0; column < kSquares; ++column) {
            const std::uint8_t alpha = pixels[(row * kSquares + column) * 4 + 3];
            if (alpha > 127) points.emplace_back((column + 0.5f) / kSquares, 1 - (row + 0.5f) / kSquares);
        }
    }
    return points;
}

struct Stroke {
    /// Where it strikes, in the world of the screen canvases.
    Vec2 fingertip;
    /// How far that is from the middle of the hand.
    float reach = std::numeric_limits<float>::max();
    std::vector<std::string> covers;
};

/// Adds the texts drawn before the finger that it hides in part.
void AddCoveredTexts(const ScreenSurvey& survey, const Item& finger, Stroke& stroke) {
    // Every hand shows the same picture.
    static const std::vector<Vec2> silhouette = Silhouette(*finger.node->Get<Image>()->sprite);
    const Box2 box = Rect::BoxOf(*finger.node);
    std::vector<Vec2> shown;
    for (const Vec2& share : silhouette) {
        const Vec2 point = finger.node->ToWorld(Vec3(box.min + box.Size() * share, 0));
        if (!survey.IsBehindPicture(finger, point, kOpaque)) shown.push_back(point);
    }
    for (const Item& item : std::span(survey.Items().data(), &finger)) {
        const std::optional<Box2> ink = item.Ink();
        if (!ink || std::ranges::find(stroke.covers, item.node->Path()) != stroke.covers.end()) continue;
        const bool isCovered = std::ranges::any_of(
            shown, [&](Vec2 point) { return ink->Contains(point) && !survey.IsBehindPicture(item, point, kOpaque); });
        if (isCovered) stroke.covers.push_back(item.node->Path());
    }
}

/// A finger strikes where it comes nearest the middle of its hand. By the hand.
std::map<const Node*, Stroke> FollowStrokes(Playtest& game) {
    std::map<const Node*, Stroke> strokes;
    for (double seconds = 0; seconds < kStrokeSeconds; seconds += Playtest::kFrameSeconds) {
        const ScreenSurvey survey;
        for (const Item& item : survey.Items()) {
            if (!IsFinger(*item.node)) continue;
            const Node& hand = *item.node->Parent();
            const Vec2 fingertip = item.node->Position();
            Stroke& stroke = strokes[&hand];
            const float reach = glm::distance(fingertip, Vec2(hand.Position()));
            if (reach < stroke.reach) {
                stroke.fingertip = fingertip;
                stroke.reach = reach;
            }
            AddCoveredTexts(survey, item, stroke);
        }
        game.Step();
    }
    return strokes;
}

std::vector<const Node*> ControlsOnScreen() {
    std::vector<const Node*> controls;
    const ScreenSurvey survey;
    for (const Item& item : survey.Items()) {
        if (CallsOfControl(*item.node) && std::ranges::find(controls, item.node) == controls.end()) {
            controls.push_back(item.node);
        }
    }
    return controls;
}

const Node* LedTo(const Node& hand, const std::vector<const Node*>& controls) {
    const Highlight* highlight = hand.GetInParents<Highlight>();
    const Node* lead = highlight ? highlight->target.Get() : hand.Parent();
    if (!lead || std::ranges::find(controls, lead) != controls.end()) return lead;
    const Node* only = nullptr;
    for (const Node* control : controls) {
        if (!control->IsInside(*lead)) continue;
        if (only) return nullptr;
        only = control;
    }
    return only;
}

bool Holds(const Box2& outer, const Box2& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace

std::vector<PointingHand> FollowHands(Playtest& game) {
    const std::map<const Node*, Stroke> strokes = FollowStrokes(game);
    const std::vector<const Node*> controls = ControlsOnScreen();
    std::vector<PointingHand> hands;
    for (const auto& [hand, stroke] : strokes) {
        const Node* control = LedTo(*hand, controls);
        PointingHand& pointing = hands.emplace_back(hand->Path(), ToToolPoint(stroke.fingertip));
        if (control) pointing.control = control->Path();
        pointing.covers = stroke.covers;
        for (const Node* other : controls) {
            const Box2 bounds = Rect::BoundsOf(*other);
            if (!bounds.Contains(stroke.fingertip)) continue;
            const bool isPartOrBackdrop =
                control && other != control && (other->IsInside(*control) || Holds(bounds, Rect::BoundsOf(*control)));
            if (!isPartOrBackdrop) pointing.landsOn.push_back(other->Path());
        }
    }
    return hands;
}
