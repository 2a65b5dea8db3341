// The numbered sounds under the volume slider, and the switch of scene texts by language.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/support/TestGame.h"
#include "脚本/Music.h"
#include "脚本/本地化/Language.h"
#include "脚本/本地化/LanguageCtrl.h"

// The volume in use is the authored one times the slider, worked out anew each frame from the
// values kept in the sound list.
TEST(Sounds, TheSliderScalesEveryAuthoredVolumeAndRestoresThem) {
    TestGame game;
    game.Load([](Scene& s) {
        Entity& music = s.Create("Music");
        // The order of creation gives the sounds their numbers. The source with volume 0 checks
        // that a silent one is listed too and shifts no index.
        for (float volume : {0.8f, 1.f, 0.f}) s.Create("sound", &music).Add<AudioSource>().volume = volume;
        music.Add<Music>();
    });
    game.Frames(1);
    Music& music = *Music::Instance();
    ASSERT_EQ(music.music.size(), 3u);
    EXPECT_EQ(music.sound, (std::vector<float>{0.8f, 1.f, 0.f}));
    EXPECT_FLOAT_EQ(music.music[0]->volume, 0.8f) << "without a slider the authored volumes stay";

    Entity& slider = game.scene().Create("slider");
    slider.Add<Slider>().value = 0.5f;
    // The slider is attached after the start, and the next frame already follows it: 0.8 × 0.5 =
    // 0.4.
    music.soundUI = &slider;
    game.Frames(1);
    EXPECT_FLOAT_EQ(music.music[0]->volume, 0.4f);
    EXPECT_FLOAT_EQ(music.music[1]->volume, 0.5f);
    // Scaling the current volume instead of the stored one would leave 0.4 here; the stored value
    // brings back 0.8.
    slider.Get<Slider>()->value = 1;
    game.Frames(1);
    EXPECT_FLOAT_EQ(music.music[0]->volume, 0.8f);
    EXPECT_FLOAT_EQ(music.music[1]->volume, 1.f);
}

TEST(Language, SceneTextsSwitchOnceWhenTheirEntityStartsAlsoWhenClonedLater) {
    for (bool english : {true, false}) {
        SCOPED_TRACE(english);
        TestGame game;
        game.Load([&](Scene& s) {
            s.Create("LanguageCtrl").Add<LanguageCtrl>().isEnglish = english;
            Entity& label = s.Create("label");
            label.Add<Text>().text = "开始";
            label.Add<Language>().englishText = "Start";
            Entity& empty = s.Create("untranslated");
            empty.Add<Text>().text = "空";
            // No English text is set. In an English run the label then becomes empty, with no
            // fallback to the Chinese text.
            empty.Add<Language>();
        });
        game.Frames(1);
        Entity& label = *game.Find("label");
        EXPECT_EQ(label.Get<Text>()->text, english ? "Start" : "开始");
        // The original text is kept in both languages, also where it has been replaced on screen.
        EXPECT_EQ(label.Get<Language>()->chineseText, "开始");
        EXPECT_EQ(game.Find("untranslated")->Get<Text>()->text, english ? "" : "空");

        Entity& card = game.scene().CreateTemplate("card");
        card.Add<Text>().text = "卡";
        card.Add<Language>().englishText = "Card";
        // The clone still has the template's text, because the switch belongs to its own start in
        // the next frame.
        Entity& clone = game.scene().Clone(card, {}, 0, nullptr);
        EXPECT_EQ(clone.Get<Text>()->text, "卡") << "not before the clone starts";
        game.Frames(1);
        EXPECT_EQ(clone.Get<Text>()->text, english ? "Card" : "卡");
    }
}
