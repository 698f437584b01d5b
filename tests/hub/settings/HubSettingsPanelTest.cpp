/*
 * Checks that the settings panel applies a change at once, keeps it over a restart, centres its
 * button labels and translates the whole hub. The first test flips the switches, then runs the
 * same set of expectations before and after restarting. The language test visits the panels twice,
 * first to build their texts in the starting language and then to look for leftovers after the
 * switch. HubUI's panel container supplies the list of panels, so a newly added HubPanel there is
 * covered too.
 */
#include "hub/HubPanel.h"
#include "hub/HubUI.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Rect.h"
#include "state/player/Provider.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/Boot.h"

namespace {

using HubSettingsPanelTest = GameFixture;

TEST_F(HubSettingsPanelTest, EveryControlActsAtOnceAndHoldsAfterARestart) {
    struct Control {
        std::string row;
        const char* key;
        // The expected state is the opposite of this, since each switch is pressed once.
        bool onAtFirst;
    };
    const std::vector<Control> controls{{"Sounds", "SOUNDS", true},
                                        {"Music", "MUSIC", true},
                                        {"Voices", "VOICES", true},
                                        {"Notifications", "SYSTEM_NOTIFICATIONS", true},
                                        {"AttackZone", "ATTACK_ZONE_VISIBILITY", true},
                                        {"AutoPause", "AUTO_PAUSE_HP", false},
                                        {"ShowSkillsHelp", "SHOW_SKILLS_HELP", true},
                                        {"Quality", "QUALITY", false}};
    // This is shared by both passes, so what acts at once and what is reloaded are held to the
    // same values.
    const auto expectChanged = [&] {
        for (const Control& control : controls) {
            EXPECT_EQ(IsActive("Content/" + control.row + "/Switch/On"), !control.onAtFirst) << control.row;
        }
        for (const char* channel : {"Sounds_Volume", "Music_Volume", "Voices_Volume"}) {
            EXPECT_EQ(Mixer::Current().Volume(channel), Mixer::kSilentDecibels) << channel;
        }
        EXPECT_EQ(Graphics::Current().quality, 1);
        EXPECT_FLOAT_EQ(Graphics::Current().renderScale, 0.5f);
        EXPECT_TRUE(IsActive("Scales/5/active"));
        EXPECT_FALSE(IsActive("Scales/8/active"));
        EXPECT_EQ(Get("VORNLocalizator.currLanguage"), "Korean");
    };

    StartInHub(*this);
    Press("ButtonSettings");
    Wait(0.5);
    for (const Control& control : controls) {
        Press("Content/" + control.row + "/Switch");
        // The default of -1 matches neither 0 nor 1, so a switch that stored nothing fails here.
        EXPECT_EQ(Prefs().GetInt(control.key, -1), !control.onAtFirst) << control.key;
    }
    Press("HubSettingsPanel.SetRenderIndex(5)");
    Press("Language/Button");
    WaitAndPress("HubSettingsPanel.ChangeLanguage(\"Korean\")");
    // A second language is requested directly once Korean has been picked, and it must be ignored.
    Invoke("HubSettingsPanel.ChangeLanguage(\"Portuguese\")");
    // There is no wait before this check, so the settings have to be in force already.
    expectChanged();

    RestartGame(*this);
    Press("ButtonSettings");
    expectChanged();
}

TEST_F(HubSettingsPanelTest, TheLanguageAndLinkButtonsHaveTheirLabelsInTheMiddle) {
    StartInHub(*this);
    Press("ButtonSettings");
    Wait(0.5);
    std::vector<Node*> buttons = NodeAt("Content/Links").Children();
    buttons.push_back(&NodeAt("Language/Button"));
    for (Node* button : buttons) {
        const Node& label = button->Child(0);
        // The centres may differ by less than half a unit, which leaves room for rounding but not
        // for a shifted label.
        EXPECT_LT(glm::distance(Rect::BoundsOf(label).Centre(), Rect::BoundsOf(*button).Centre()), 0.5f)
            << button->Path();
    }
}

TEST_F(HubSettingsPanelTest, AChosenLanguageReachesEveryPanelThatWasShownInAnother) {
    const auto textsOfEveryPanel = [&] {
        std::vector<std::string> texts = Texts();
        for (const Node* panel : HubUI::Instance()->panelsContent->Children()) {
            // Children without a HubPanel component are passed over, because ShowPanel is meant
            // for panels.
            if (!panel->Get<HubPanel>()) continue;
            HubUI::Instance()->ShowPanel(panel->name);
            Wait(0.5);
            std::ranges::copy(Texts(), std::back_inserter(texts));
        }
        return texts;
    };
    StartInHub(*this, {.lastCompletedWorld = WorldIndex::SecondCampaign, .showAds = false});
    // The name has to be Cyrillic, or the player's own name would fail the search for Latin
    // letters.
    Provider::Instance()->playerName = "Ян";
    // The texts are thrown away. The visit matters because a panel already shown in one language
    // could keep its old labels.
    textsOfEveryPanel();
    HubUI::Instance()->ShowPanel("SETTINGS");
    WaitAndPress("Language/Button");
    WaitAndPress("HubSettingsPanel.ChangeLanguage(\"Russian\")");

    const std::vector<std::string> texts = textsOfEveryPanel();
    // A known Russian heading must be present, otherwise an empty list of texts would pass the
    // loop below.
    EXPECT_THAT(texts, testing::Contains("НАСТРОЙКИ"));
    // Two Latin letters in a row mark an untranslated text, while a single one, as in a count like
    // x3, is allowed.
    for (const std::string& text : texts) EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[A-Za-z]{2}")));
}

}  // namespace
