#include "PlayScript.h"

#include <cstdio>

namespace {
constexpr int turnsADay = 14;  // more than ten: an event's long text can hold a turn back
constexpr const char *option = "-2.45 -0.88", *endTurn = "9 -4.17", *panelButton = "7.9 -4.7", *offeredCard = "0 0.3";

class Writer {
public:
    explicit Writer(PlayScript& s) : m_s(s) {}
    double seconds() const { return m_t; }
    void Wait(double seconds) {
        Line("wait %.2f", seconds);
        m_t += seconds;
    }
    void Click(const char* at) {
        Line("click %s", at);
        m_t += 0.05;  // the hover, press and release frames
    }
    void Drag(float fromX, double duration) {
        Line("drag %.2f -4.8 0 0 %.2f", fromX, duration);
        m_t += duration + 0.03;
    }
    void Span(PhaseKind kind, double from) { m_s.spans[kind].push_back({from, m_t}); }

private:
    template <class... A>
    void Line(const char* format, A... args) {
        char line[96];
        std::snprintf(line, sizeof line, format, args...);
        m_s.text += line;
        m_s.text += '\n';
    }
    PlayScript& m_s;
    double m_t = 0;
};

void Turn(Writer& w) {
    for (int i = 0; i < 2; ++i) w.Click(option), w.Wait(3);
    double drags = w.seconds();
    for (float x : {-1.5f, 0.f, 1.5f}) w.Drag(x, 0.5), w.Wait(0.8);
    w.Span(Drags, drags);
    w.Click(endTurn);
    double enemy = w.seconds();
    w.Wait(6);
    w.Span(EnemyPhase, enemy);
    w.Click(panelButton);  // the sleep button, once the day is over
    w.Wait(2);
}

void NightAndMorning(Writer& w) {
    double night = w.seconds();
    // A memory of the day, two cards and an enchantment, each offered in the middle.
    for (int i = 0; i < 4; ++i) w.Click(offeredCard), w.Wait(2.5);
    w.Span(Night, night);
    w.Click(panelButton);
    double morning = w.seconds();
    w.Wait(8);
    w.Span(Morning, morning);
    w.Click(panelButton);
    w.Wait(4);
}
}  // namespace

PlayScript MakePlayScript(double seconds) {
    PlayScript script;
    Writer w(script);
    w.Wait(10);  // the opening and the first desk event's text
    while (w.seconds() < seconds) {
        for (int turn = 0; turn < turnsADay && w.seconds() < seconds; ++turn) Turn(w);
        if (w.seconds() < seconds) NightAndMorning(w);
    }
    script.text += "quit\n";
    return script;
}
