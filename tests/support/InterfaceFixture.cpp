#include "tests/support/InterfaceFixture.h"

namespace {

/// Keeps what controls tell it, and "polled" for a back key that none of them took.
class Journal : public Component {
public:
    std::vector<std::string> notes;

    void Note(const std::string& word) { notes.push_back(word); }

    DESCRIBE(Journal, METHODS(Note))

private:
    void OnFrame(const Frame&) override {
        if (Input::WentDown(Key::Escape)) Note("polled");
    }
};

REGISTER(Journal)

}  // namespace

void InterfaceFixture::Show(const std::string& children) {
    WriteFile("scene.yaml", "use: ui/screen\nJournal: {}\nchildren:" + children);
    options.scene = Profile() + "/scene.yaml";
    Start();
    Wait(0.5);
}

std::string InterfaceFixture::Notes() {
    return fmt::format("{}", fmt::join(std::exchange(GetScene().Root().Require<Journal>().notes, {}), " "));
}
