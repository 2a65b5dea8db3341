// Sound: clips made in code and registered by name, played through the back end's device.
// With no device (headless, or no sound card) voices still keep time, silently.
#pragma once
#include <functional>
#include <string>
#include <vector>

/// What a back end provides to play clips. Samples are mono floats at `Audio::sampleRate`.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts a clip on a new voice and returns it (or -1).
    virtual int Play(int clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    /// Makes the device's copy of a clip ahead of its next play, away from the frame; by
    /// default nothing, for a device that keeps no copy.
    virtual void Prepare(int /*clip*/) {}
    /// Lets go of the device's copy of a clip, stopping its voices; the next play or `Prepare`
    /// makes it again.
    virtual void Unload(int /*clip*/) {}
    /// Lets go of the copies of all clips that no voice plays (a scene's sounds, once it is
    /// gone); what is being made ahead stays.
    virtual void UnloadSilent() {}
};

/// Plays nothing but keeps each voice's time, so that a voice reads as playing for as long
/// as its clip lasts. The engine's device when no back end provides one.
class SilentAudioDevice : public AudioDevice {
public:
    int Play(int clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    float Volume(int voice) const;  ///< the voice's last volume (0 for an unknown voice)

protected:
    struct Voice {
        int clip;
        float volume;
        bool loop;
        double start;
        bool stopped = false;
    };
    std::vector<Voice> m_voices;
};

class Audio {
public:
    static constexpr int sampleRate = 44100;
    /// Makes a clip's samples.
    using Maker = std::function<std::vector<float>()>;
    /// Registers a clip (start-up); returns its id. The same name again replaces it.
    static int RegisterClip(const std::string& name, std::vector<float> samples);
    /// As above, with samples made when they are first asked for: a clip costs nothing until it
    /// first plays, so start-up does not wait for music that plays later, or never.
    static int RegisterLazyClip(const std::string& name, Maker make);
    static int FindClip(const std::string& name);  ///< -1 when unknown
    static int clipCount();
    static const std::vector<float>& Samples(int clip);
    /// Starts making a lazy clip's samples on a worker thread; `Samples` waits for them.
    static void MakeAhead(int clip);
    /// Waits for every clip being made ahead: a maker reads tables that go once the program
    /// ends, so none may still be running by then.
    static void FinishMakingAhead();
    /// A lazy clip's maker, for a device to make its samples on a worker thread of its own;
    /// empty for a clip registered with its samples.
    static Maker MakerOf(int clip);
    /// Frees a lazy clip's samples once a device keeps its own copy; asked for again, they are
    /// made again. The clip keeps its length.
    static void Release(int clip);
    /// Changes whenever the clip is registered again, so a device's copy can tell it is stale.
    static int Generation(int clip);
    static const std::string& ClipName(int clip);
    static float ClipSeconds(int clip);
    static AudioDevice& Device();
    /// Engine side: the back end's device (nullptr: a silent device that keeps time).
    static void SetDevice(AudioDevice* device);
};
