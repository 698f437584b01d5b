/*
 * Declares the component that owns the level screen's lessons. Scene nodes are held as handles,
 * and the public methods are the steps that buttons and other code call in order, each one hiding
 * its own overlay and showing the next. The lesson state is shared through tutorialIsEnd and
 * `step`, while the two hint chains and the time freeze are separate members with their own state.
 */
#pragma once

#include "level/screen/TimeFreeze.h"
#include "level/tutorial/HireHints.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

class EscortPanel;
class EscortSlot;
class FpsCounter;
class GameUI;

/// The lessons of the level screen, its pointing hands and its two help windows.
class Tutorial : public Component, public Single<Tutorial, WhenMissing::Silent> {
public:
    /// The preference keys of the lessons that are given once.
    static constexpr const char* kFlyLessonGiven = "FLY_TUTORIAL";
    // ShowMergeTutorial sets this key but does not read it, so checking whether the lesson was
    // already given is up to the caller.
    static constexpr const char* kMergeLessonGiven = "MERGE_TUTORIAL";

    Handle<GameUI> gameUI;
    Handle<Node> pauseButton;
    Handle<Node> menu;
    Handle<Node> cameraForAvatar;
    Handle<Node> dialoguePanel;
    Handle<Node> dialogueButton;
    // The advisor's lines, where `step` 0 goes with text1 and 4 with text5.
    Handle<Node> text1, text2, text3, text4, text5;
    // Overlays of the first run, shown one after another: opening the escort, pressing the slot,
    // hiring.
    Handle<Node> escortTutorial1, escortTutorial2, escortTutorial3;
    Handle<Node> startAdventureTutorial1;
    Handle<Node> flyTutorial1, flyTutorial2, flyTutorial3, flyTutorial4;
    Handle<Node> mergeTutorial;
    Handle<Node> leadershipPanel;
    Handle<Node> currencyPanel;
    Handle<FpsCounter> fpsCounter;

    /// No lesson is running.
    bool tutorialIsEnd = true;
    /// The advisor's present line, from 0.
    int step = 0;
    // Changed together with both health hands in SetHealthHint, so it tells whether they are on.
    bool hintHealthActive = false;

    // Logs an error and returns an empty handle when the scene has no tutorial.
    static Handle<Tutorial> Instance();

    // The first run.
    void StartTutorial();
    // One handler for all five lines; what it does depends on `step`.
    void DialogueButtonNext();
    void ButtonClickEscort();
    void ButtonClickGuardSlot();
    void ButtonClickSwordsmanHire();
    void ButtonClickStartAdventure();

    // The first flyers.
    void ShowFlyTutorial();
    void ContnieFlyTutorial();
    void ButtonClickOnRangeGuardSlot();
    void ButtonClickArcherHire();

    // The first two guards that can merge. It does not start inside another lesson.
    void ShowMergeTutorial(EscortSlot& slot1, EscortSlot& slot2);
    // Call it only after ShowMergeTutorial has accepted its two slots.
    void StartMergeFingerAnimation();
    void EndMergeTutorial();

    void StartFirstCampaignLevelHelpTutorial();
    // Ignored while the chain is not running, so callers may report steps at any time.
    void FirstCampaignLevelHelpTutorialContinue(int stepComplete) { _firstHints.Continue(*gameUI, stepComplete); }
    void FirstCampaignLevelHelpTutorialEnd() { _firstHints.End(*gameUI); }
    void StartSecondCampaignLevelHelpTutorial() { _secondHints.Start(*gameUI); }
    void SecondCampaignLevelHelpTutorialContinue(int stepComplete) { _secondHints.Continue(*gameUI, stepComplete); }
    void SecondCampaignLevelHelpTutorialEnd() { _secondHints.End(*gameUI); }

    // Does nothing when the hero panel is already open.
    void ShowHintUpgradeHealth();
    void StopHintUpgradeHealth();

    void ShowCurrencyHelpPanel();
    void HideCurrencyHelpPanel();
    void ShowLeadershipHelpPanel();
    void HideLeadershipHelpPanel();
    // Buys one point of leadership if there is a price and the player can pay it, then refreshes
    // the open window.
    void LeadershipHelpPanelImprove();

    /// For the level's end: closes every lesson, hand and help window, and resumes nothing.
    void Dismiss();

    DESCRIBE(Tutorial, FIELDS(gameUI, pauseButton, menu, cameraForAvatar, dialoguePanel, dialogueButton),
             FIELDS(text1, text2, text3, text4, text5, escortTutorial1, escortTutorial2, escortTutorial3),
             FIELDS(startAdventureTutorial1, flyTutorial1, flyTutorial2, flyTutorial3, flyTutorial4, mergeTutorial),
             FIELDS(leadershipPanel, currencyPanel, fpsCounter), STATE(tutorialIsEnd, step, hintHealthActive),
             METHODS(StartTutorial, DialogueButtonNext, ButtonClickEscort, ButtonClickGuardSlot,
                     ButtonClickSwordsmanHire, ButtonClickStartAdventure),
             METHODS(ShowFlyTutorial, ContnieFlyTutorial, ButtonClickOnRangeGuardSlot, ButtonClickArcherHire,
                     StartMergeFingerAnimation, ShowHintUpgradeHealth, StopHintUpgradeHealth),
             METHODS(FirstCampaignLevelHelpTutorialContinue, FirstCampaignLevelHelpTutorialEnd,
                     SecondCampaignLevelHelpTutorialContinue, SecondCampaignLevelHelpTutorialEnd),
             METHODS(ShowCurrencyHelpPanel, HideCurrencyHelpPanel, ShowLeadershipHelpPanel, HideLeadershipHelpPanel,
                     LeadershipHelpPanelImprove))

private:
    // Both constants are indexes into the panel's escortSlots, which must therefore hold at least
    // five slots. The lessons and the hint chains share them.
    static constexpr int kMeleeSlot = 0;
    static constexpr int kRangedSlot = 4;

    EscortPanel& Escort() const;
    // Shows the advisor with this one line. It does not set `step`, so the caller must see that
    // the two agree.
    void Say(Node& line);
    void HideDialogue();
    void ShowEscort1();
    void ProbeFrameRate() const;
    void EndFlyTutorial();
    void ResumeJourney();
    // Clears the lessons without resuming the adventure.
    void CloseLessons();
    void SetHealthHint(bool shown);
    void UpdateLeadershipHelpPanel();

    // Set by ShowMergeTutorial and not cleared afterwards, so both have meaning only during that
    // lesson.
    Handle<EscortSlot> _mergeSlot1;
    Handle<EscortSlot> _mergeSlot2;
    // The second value is the name of a row node under the buy panel's content and must match it
    // exactly.
    HireHints _firstHints{kMeleeSlot, "Knight"};
    HireHints _secondHints{kRangedSlot, "Archer"};
    // Shared by both help windows.
    TimeFreeze _freeze;
};
