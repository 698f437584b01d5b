/*
 * Lists the texts a player can read and reports faults of layout, each as a path and a sentence.
 * Both go through the items of a ScreenSurvey and leave out what a picture hides, though a fainter
 * picture is enough to excuse an item from the audit. The audit is a single walk that remembers
 * the banner and the text boxes it has passed, so its findings depend on the survey's order.
 */
#include "tools/playtest/Audit.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/TextLayout.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/ScreenSurvey.h"

namespace {

using Item = ScreenSurvey::Item;

// Checked less kTolerance, so a side of 63 still passes.
constexpr float kMinControlSize = 64;
constexpr float kMinTextSize = 18;
/// Forgives what a scale of 1 rounds off a size.
constexpr float kRounding = 0.001f;
/// In interface units.
constexpr float kTolerance = 1;
/// The opacity at which a picture hides what is behind it, and that at which it puts it out of play.
constexpr float kOpaque = 0.99f;
// Behind a shade of opacity 0.5 a text is no longer audited, but ListTexts still lists it.
constexpr float kDimming = 0.2f;

// Takes one unit off each side. With both boxes shrunk, an overlap of less than two units counts
// as none.
Box2 Shrunk(const Box2& box) {
    return {box.min + kTolerance, box.max - kTolerance};
}

/// How large its smallest letters reach the screen, scaled and sized by markup as they are.
float DrawnSize(const TextLayout& layout, const Placement& placement) {
    // Starting from the label's own size gives a text without glyphs a size too.
    float smallest = layout.FontSize();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) smallest = std::min(smallest, glyph.size);
    // The length of the matrix's second column is the vertical scale, whatever the rotation: 26 at
    // a scale of 0.6 gives 15.6.
    return smallest * glm::length(Vec2(placement.matrix[1]));
}

// Only the inner box is shrunk, so it may stick out by up to one unit on each side.
bool Holds(const Box2& outer, const Box2& inner) {
    return outer.Contains(Shrunk(inner).min) && outer.Contains(Shrunk(inner).max);
}

Box2 BannerBox() {
    const Box2 screen = Canvas::ScreenBox();
    // y grows upwards, so the banner stands on the screen's lower edge. Without an inset the box
    // has no height.
    return {screen.min, {screen.max.x, screen.min.y + Screen::BottomInset()}};
}

/// One look over the screen.
class Auditor {
public:
    Json Run() {
        for (const Item& item : _survey.Items()) {
            if (IsBanner(item)) _banner = item.node;
            // What is inside the banner is an advertisement and not the game's to answer for.
            if (_banner && item.node->IsInside(*_banner)) continue;
            if (const Label* label = item.Text(); label && IsInPlay(item)) CheckText(item, *label);
            if (const Image* image = item.node->Get<Image>()) CheckImage(item, *image);
            if (item.covers && CallsOfControl(*item.node) && IsInPlay(item)) CheckControl(item);
        }
        return _faults;
    }

private:
    static bool IsBanner(const Item& item) {
        const Box2 bounds = item.placement.Bounds();
        // Each holding the other means that the two boxes are equal to within the tolerance.
        return item.covers && Holds(BannerBox(), bounds) && Holds(bounds, BannerBox());
    }

    /// What a list has scrolled away counts as lying at the list's edge, and what the banner hides as just above it.
    bool IsInPlay(const Item& item) const {
        const Box2 view = Shrunk(item.placement.clip.value_or(Canvas::ScreenBox()));
        // A row centred at y 100 in a list that shows 200 to 900 is judged at 201, so it is still
        // checked while scrolled away.
        Vec2 point = glm::min(glm::max(item.placement.Bounds().Centre(), view.min), view.max);
        // Otherwise the banner's own picture would put an item beneath it out of play, and "under
        // the banner" could not be reported for it.
        point.y = std::max(point.y, BannerBox().max.y + kTolerance);
        return !_survey.IsBehindPicture(item, point, kDimming);
    }

    void CheckText(const Item& item, const Label& label) {
        const Placement& placement = item.placement;
        const TextLayout& layout = label.LayoutIn(placement.box.Size());
        if (layout.Overflows()) Report(item, fmt::format("\"{}\" does not fit", label.PlainText()));
        if (layout.SplitsWords()) Report(item, fmt::format("a word of \"{}\" is split", label.PlainText()));
        if (const float size = DrawnSize(layout, placement); size < kMinTextSize - kRounding)
            Report(item, fmt::format("text of size {:.3g} is too small", size));
        for (const char32_t missing : layout.Missing()) {
            Report(item, fmt::format("no glyph for U+{:04X}", static_cast<unsigned>(missing)));
        }
        // A text of nothing but spaces has no place to check, and the next step relies on there
        // being ink.
        if (!layout.Ink()) return;

        const Box2 ink = *item.Ink();
        const Box2 shown = placement.clip ? ink.Intersection(*placement.clip) : ink;
        // Inside a list a cut text is normal, as scrolling brings the rest into view.
        if (placement.clip && !Holds(*placement.clip, ink) && ScreenSurvey::ListsAround(*item.node).empty()) {
            Report(item, "text is clipped");
        }
        if (shown.IsEmpty()) return;
        CheckPlace(item, shown);
        for (const auto& [other, otherInk] : _inks) {
            if (!Shrunk(shown).Intersection(Shrunk(otherInk)).IsEmpty()) Report(item, "text overlaps " + other->Path());
        }
        // Added after the comparison, so a text never meets itself and each pair is compared once,
        // with the later text blamed.
        _inks.emplace_back(item.node, shown);
    }

    void CheckImage(const Item& item, const Image& image) {
        // A tinted image without a sprite can be a plain block of colour. White, or a fixed
        // aspect, means that a picture was expected.
        const bool wantsPicture = image.keepAspect || image.color == kWhite;
        if (image.IsRunning() && image.color.a > 0 && wantsPicture && !image.sprite && !image.texture &&
            IsInPlay(item)) {
            Report(item, "no sprite");
        }
    }

    void CheckControl(const Item& item) {
        // An animation may have it smaller for a moment.
        const Vec2 size = glm::max(item.placement.box.Size(), item.placement.Bounds().Size());
        // The shorter side decides: 200x40 fails for its 40.
        if (std::min(size.x, size.y) < kMinControlSize - kTolerance) {
            Report(item, fmt::format("a control of {:.0f}x{:.0f} is too small", size.x, size.y));
        }
        const Box2 shown = item.placement.VisibleBounds();
        // A control as wide as the screen and at least as tall as wide is taken for a backdrop,
        // which may run under the banner or past the edges.
        const bool isBackdrop = shown.Size().x >= Screen::kUnitsWide - kTolerance && shown.Size().y >= shown.Size().x;
        if (!shown.IsEmpty() && !isBackdrop) CheckPlace(item, shown);
    }

    void CheckPlace(const Item& item, const Box2& shown) {
        // Being off the screen comes first, so each call reports at most one fault. Items after
        // the banner are drawn over it and cannot be under it.
        if (!Holds(Canvas::ScreenBox(), shown)) {
            Report(item, "off the screen");
        } else if (!_banner && !Shrunk(shown).Intersection(BannerBox()).IsEmpty()) {
            Report(item, "under the banner");
        }
    }

    void Report(const Item& item, const std::string& fault) { _faults.push_back(item.node->Path() + ": " + fault); }

    // Surveyed when the Auditor is made. The nodes must outlive Run, since the banner and the inks
    // are kept as plain pointers.
    ScreenSurvey _survey;
    /// Set once the walk has passed it.
    const Node* _banner = nullptr;
    std::vector<std::pair<const Node*, Box2>> _inks;
    Json _faults = Json::array();
};

Json Describe(const Label& label) {
    const Color color = label.ShownColor();
    return {{"path", label.node->Path()}, {"text", label.PlainText()}, {"color", {color.r, color.g, color.b, color.a}}};
}

}  // namespace

Json ListTexts() {
    Json texts = Json::array();
    const ScreenSurvey survey;
    for (const Item& item : survey.Items()) {
        const Box2 shown = item.placement.VisibleBounds().Intersection(Canvas::ScreenBox());
        // The middle of the visible part stands for the whole: a text covered there is left out,
        // even if its ends can be seen.
        if (!item.Text() || shown.IsEmpty() || survey.IsBehindPicture(item, shown.Centre(), kOpaque)) continue;
        texts.push_back(Describe(*item.Text()));
    }
    for (const Canvas* canvas : Canvas::InWorld(Scene::Current())) {
        canvas->ForEachNode([&](Node& node, const Placement& placement) {
            // Texts in the world are listed without asking what covers them.
            if (const Label* label = Item{&node, placement}.Text()) texts.push_back(Describe(*label));
        });
    }
    return texts;
}

Json AuditScreen() {
    // A new Auditor for each call starts with a new survey and no remembered banner or texts.
    return Auditor().Run();
}
