#pragma once
// engine/audio, the public face. What game code uses:
//   AudioClip        PCM in memory, shared (AudioClipPtr)
//   AudioSource      play, one-shot, pause, resume, stop, loop, volume, pitch, mute,
//                    ignore the listener volume, play on enable, heard from where it is
//   AudioListener    the global listener volume, and where the ears are
// What the frame loop and the platform use:
//   AudioMixer       renders all sources into interleaved stereo floats, on the main thread or
//                    a sound card's own thread
//   SilentAudioDevice  headless output that advances playback and can keep what it rendered
// Units: volumes are linear gains in [0, 1]; times are seconds of real time (audio does not follow
// Time::timeScale; callers scale pitch when they want it to); sample rates in Hz.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
