// Types a text by elapsed game time, so its speed never depends on the frame rate: t seconds
// after it began, t / step characters show (whole ones); it ends (length + 1) steps after it
// began. A click, a tap or Space while it types shows the whole text and ends it at once,
// unless a button took that press.
#pragma once
#include <string>

class Entity;

class Typewriter {
public:
    void Begin(const std::string& text, float step);
    /// Writes what shows now into `target`'s text and into `shown`, with the whole text beside it
    /// (laid out once, so words never move to the next line as they are typed); true once it has ended.
    /// Called once a frame from the typing sequence, after the buttons have seen the input.
    bool Write(Entity& target, std::string& shown);

private:
    double Elapsed() const;
    bool Ended() const;
    std::string m_text;
    int m_length = 0;
    float m_step = 0;
    double m_start = 0;
    bool m_skipped = false;
};
