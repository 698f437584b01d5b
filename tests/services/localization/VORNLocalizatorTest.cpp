/*
 * Checks how a text is found for the player: which language is picked at start, how a missing
 * translation falls back to English and then to the id, and how labels follow a change of
 * language. The fixture defines small text tables with deliberate gaps, and Start loads a scene
 * holding the localiser plus the nodes under test. The stored "Language" preference and the
 * device's language are both inputs, so tests set them before Start.
 */
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"
#include "services/localization/VORNLocalizator.h"
#include "services/localization/VORNLocalizatorText.h"
#include "services/localization/VORNLocalizatorTextList.h"
#include "tests/support/DeviceSceneFixture.h"

namespace {

using enum GameLanguage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class LocalizationTest : public DeviceSceneFixture {
protected:
    LocalizationTest() {
        // The gaps are what the tests use: "only.english" is empty in German, "blank" is empty
        // even in English, "stray" exists only in German, the German "hello" lacks $name, and
        // French has no content.
        Assets::Define("texts/en", "{7: Road, hello: 'Hello, $name!', only.english: Spare, blank: ''}");
        Assets::Define("texts/de", "{7: Straße, hello: 'Hallo!', only.english: '', stray: Rest}");
        Assets::Define("texts/ru", "{7: Дорога}");
        Assets::Define("texts/fr", "");
    }

    void Start(const std::string& children = "[]") {
        Load("{VORNLocalizator: {German: true, Chinese: true}, children: " + children + "}");
        Step();
    }
    VORNLocalizator& Localizator() { return *VORNLocalizator::Instance(); }
    std::string TextOf(std::string_view path) { return At<Label>(path).text; }
};

TEST_F(LocalizationTest, ChoosesTheStoredLanguageOrElseTheDevices) {
    // A stored name beats the device, even one the scene's localiser does not switch on, such as
    // Japanese. It must match exactly: "russian" gives English, not the device's German, and stays
    // stored as it was. Without a stored name the choice is written back, so "uk" stores "Russian"
    // and "zh-TW" stores "English".
    const struct {
        const char *system, *stored;
        GameLanguage chosen;
        const char* storedAfter;
    } cases[] = {
        {"de-AT", "", German, "German"},          {"uk", "", Russian, "Russian"},
        {"zh-CN", "", Chinese, "Chinese"},        {"zh-TW", "", English, "English"},
        {"fr", "", English, "English"},           {"sv", "", English, "English"},
        {"de", "Japanese", Japanese, "Japanese"}, {"de", "russian", English, "russian"},
    };
    for (const auto& [system, stored, chosen, storedAfter] : cases) {
        SCOPED_TRACE(std::string(system) + " " + stored);
        device.host.language = system;
        Prefs().SetString("Language", stored);
        Start();
        EXPECT_EQ(Localizator().currLanguage, chosen);
        EXPECT_EQ(Prefs().GetString("Language"), storedAfter);
    }
}

TEST_F(LocalizationTest, FallsBackToTheDefaultLanguageAndThenToTheId) {
    Start();
    Localizator().SetGameLanguage(German);
    EXPECT_EQ(Tr(7), "Straße");
    // The empty German entry counts as untranslated, so the English one is used. A text that is
    // empty in English too is returned empty, without an error.
    EXPECT_EQ(Tr("only.english"), "Spare");
    EXPECT_EQ(Tr("blank"), "");
    EXPECT_EQ(VORNLocalizator::GetLocalizationTextWithAddText(7, "(", ")"), "(Straße)");

    // An unknown id comes back as its own text, and logs the single error taken below.
    EXPECT_EQ(Tr(999), "999");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("999")));
}

TEST_F(LocalizationTest, NoLanguageGoesByAnothersName) {
    std::set<std::string_view> names;
    // The set's insert reports false for a name it already holds, and the code then tells which
    // entry repeats it.
    for (const auto& [language, code, name] : kLanguages) EXPECT_TRUE(names.insert(name).second) << code;
}

TEST_F(LocalizationTest, FillsWholeNamesOnce) {
    // The inserted value is itself "$name" and must not be filled again.
    EXPECT_EQ(Tr("hello", {{"name", "$name"}}), "Hello, $name!");
    // "$ab" is a longer name without a value, so it stays whole instead of becoming "1b". The
    // dollar with no name after it stays too.
    EXPECT_EQ(FillPlaceholders("$a $ab $a% 5$", {{"a", 1}}), "1 $ab 1% 5$");
}

TEST_F(LocalizationTest, TextsFollowTheLanguageFromTheFirstFrameAndHiddenOnesWhenShown) {
    Prefs().SetString("Language", "Russian");
    Start(R"([{name: Id, Label: {}, VORNLocalizatorText: {bdID: 7, UpperText: true, addAfterTranslate: " x"}},
              {name: Key, Label: {text: "7"}, VORNLocalizatorText: {bDType: Key}},
              {name: Own, Label: {}, VORNLocalizatorText: {GetFromBD: false, rusText: Да, engText: Aye}},
              {name: NoId, Label: {text: "12"}, VORNLocalizatorText: {}},
              {name: Hidden, active: false, Label: {}, VORNLocalizatorText: {bdID: 7}}])");
    // Upper case is applied to the translation before the ending is added, so "x" stays small.
    EXPECT_EQ(TextOf("Id"), "ДОРОГА x");
    EXPECT_EQ(TextOf("Own"), "Да");
    // A hidden label catches up when it is shown; the language changes below while it is hidden
    // again.
    At("Hidden").SetActive(true);
    EXPECT_EQ(TextOf("Hidden"), "Дорога");
    At("Hidden").SetActive(false);

    Localizator().SetGameLanguage(German);
    // The German ß has to become two letters in upper case, so the text grows.
    EXPECT_EQ(TextOf("Id"), "STRASSE x");
    EXPECT_EQ(TextOf("Key"), "Straße");
    // This node brings its own texts and has no German one, so the English text is shown.
    EXPECT_EQ(TextOf("Own"), "Aye");
    // A number in the label is not taken for an id unless bDType is Key, as on the node above.
    EXPECT_EQ(TextOf("NoId"), "12");
    At("Hidden").SetActive(true);
    EXPECT_EQ(TextOf("Hidden"), "Straße");
    Localizator().SetGameLanguage(English);
}

TEST_F(LocalizationTest, ASceneWithoutALocaliserShowsTheDevicesLanguage) {
    device.host.language = "de";
    Load("{Label: {}, VORNLocalizatorText: {bdID: 7}}");
    // No frame has run since Load, so the text must be set while the scene loads.
    EXPECT_EQ(TextOf("."), "Straße");
}

TEST_F(LocalizationTest, TheDataCheckFindsMissingTextsAndFaultyTranslations) {
    // The faulty node is inactive, so the check has to visit hidden nodes as well.
    Start("[{active: false, Label: {}, VORNLocalizatorText: {bdID: no.such}}]");
    EXPECT_THAT(scene->Check(),
                IsSupersetOf({HasSubstr("no text 'no.such'"), HasSubstr("'only.english' is not translated"),
                              HasSubstr("'hello' must have the placeholders"), HasSubstr("'stray' has no English"),
                              HasSubstr("fr.yaml is missing")}));
}

TEST_F(LocalizationTest, ATextListSurvivesJsonAndRefusesRubbish) {
    VORNLocalizatorTextList list;
    list.SetTextViaIndex(0, "Да");
    // The quotation marks belong to the text and must survive being escaped in JSON. Index 12 is
    // korText.
    list.SetTextViaIndex(12, "\"예\"");
    list.SetTextViaIndex(14, "lost");

    VORNLocalizatorTextList copy;
    EXPECT_TRUE(copy.LoadListFromJson(list.SaveListToJson()));
    EXPECT_FALSE(copy.LoadListFromJson(R"({"rusText": 5})"));
    EXPECT_FALSE(copy.LoadListFromJson("<html>"));
    // Both refused loads above must leave the earlier contents of the copy untouched.
    EXPECT_EQ(copy.korText, "\"예\"");
    EXPECT_EQ(copy.GetLocalizationText(), "Да");
}

}  // namespace
