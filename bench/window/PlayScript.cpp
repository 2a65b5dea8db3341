#include "PlayScript.h"

#include <cstdio>

namespace {
// Ten turns a day and one to spare: a turn lost to a late event does not leave the night's
// composition to land in the day.
constexpr int turnsADay = 11;
// World points of what the script clicks. In a phase where it does not belong, each one lands on
// nothing, on a hand card that it lifts and puts back, or on a choice a player may make there (a
// pick of the night's composition).
constexpr const char *option = "-2.45 -0.88", *endTurn = "9 -4.17", *panelButton = "7.9 -4.7", *offeredCard = "0 0.3",
                     *menuStart = "0 -0.7", *nextPage = "4.8 -3.5", *tutorialStart = "0 -3.5";
constexpr int tutorialPages = 7;  // as data/tutorial.json has them

class Writer {
public:
    explicit Writer(std::string& text) : m_text(text) {}
    double seconds() const { return m_t; }
    void Wait(double seconds) {
        Line("wait %.2f", seconds);
        m_t += seconds;
    }
    void Click(const char* at) {
        Line("click %s", at);
        m_t += 0.1;  // the hover until a fixed step saw it, the press and the release
    }
    void Drag(float fromX, double duration) {
        Line("drag %.2f -4.8 0 0 %.2f", fromX, duration);
        m_t += duration + 0.03;
    }

private:
    template <class... A>
    void Line(const char* format, A... args) {
        char line[96];
        std::snprintf(line, sizeof line, format, args...);
        m_text += line;
        m_text += '\n';
    }
    std::string& m_text;
    double m_t = 0;
};

// The tutorial that a new week opens with: its pages, then its start button.
void Tutorial(Writer& w) {
    for (int page = 1; page < tutorialPages; ++page) w.Click(nextPage), w.Wait(0.4);
    w.Click(tutorialStart);
    w.Wait(1);
}

void Turn(Writer& w) {
    // From the menu, the game scene comes in 2.6 s after its start button, while the desk
    // event of a turn is answered.
    w.Click(menuStart);
    for (int i = 0; i < 2; ++i) w.Click(option), w.Wait(2.5);
    // One pick of a night's composition that the script's night came too early for.
    w.Click(offeredCard), w.Wait(1);
    Tutorial(w);
    for (float x : {-1.5f, 0.f, 1.5f}) w.Drag(x, 0.5), w.Wait(0.8);
    w.Click(endTurn);
    w.Wait(6);
    w.Click(panelButton);  // the sleep button, once the day is over
    w.Wait(2);
}

void NightAndMorning(Writer& w) {
    // After a death in the day's last turns the game is in the menu: a new week, as a turn
    // would start it. In the night the start button's click is a pick.
    w.Click(menuStart);
    w.Wait(5);
    Tutorial(w);
    w.Wait(3.5);  // the sleep time's hurt phase, before the composition is offered
    // A memory of the day, two cards and an enchantment, each offered in the middle, and a
    // pick to spare for a slow offer.
    for (int i = 0; i < 5; ++i) w.Click(offeredCard), w.Wait(2.5);
    w.Click(panelButton);
    w.Wait(16);  // the morning comes in; its start button shows once its offer has been dealt
    w.Click(panelButton);
    w.Wait(16);  // the new day's fade, its opening and its first desk event's text
}
}  // namespace

std::string MakePlayScript(double seconds) {
    std::string text = "seed 7\nlang en\nscene 1\nsettings IsTeach=0\n";
    Writer w(text);
    w.Wait(10);  // the opening and the first desk event's text
    while (w.seconds() < seconds) {
        for (int turn = 0; turn < turnsADay && w.seconds() < seconds; ++turn) Turn(w);
        if (w.seconds() < seconds) NightAndMorning(w);
    }
    text += "quit\n";
    return text;
}
