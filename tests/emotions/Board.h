// The emotion tests' fixture on the board scene (BoardScene.h): emotions are put on tiles as
// the placements do and appended to their list.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/emotions/BoardScene.h"
#include "tests/support/TestGame.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

class Board : public ::testing::Test {
protected:
    static constexpr int kColumns = kBoardColumns, kRows = kBoardRows;

    void SetUp() override;
    /// The scene the fixture loads: the board scene, to which a derived fixture may add.
    virtual void Build(Scene& scene);

    /// Puts a clone of the kind's template on tile (x, y) with `health` and lets it start.
    Emotion& Put(emotionType kind, int health, int x, int y);
    /// The kind's template (its `health` is 1 unless a test changes it).
    Entity& Template(emotionType kind);
    Ground& TileAt(int x, int y);
    /// Fills every free tile with bored emotions of `health` until `count` are listed.
    void FillTo(int count, int health = 5);

    GroundCtrl& grid() { return *GroundCtrl::Instance(); }
    EmotionCtrl& lists() { return *EmotionCtrl::Instance(); }
    PlayerCtrl& player() { return *PlayerCtrl::Instance(); }
    RoundCtrl& round() { return *RoundCtrl::Instance(); }
    int listed() { return static_cast<int>(lists().posEmoList.size() + lists().nagEmoList.size()); }
    int freeTiles();
    int PlayCount(int sound) { return Music::Instance()->music[sound]->playCount; }

    /// Live clones of a template, by its name (bullets: "posHeartBullet", …).
    int CountClones(const std::string& templateName);
    /// The texts of the live floating numbers cloned from a template.
    std::vector<std::string> Floating(const std::string& templateName);
    bool Shows(const std::string& templateName, const std::string& text);

    TestGame game;
};
