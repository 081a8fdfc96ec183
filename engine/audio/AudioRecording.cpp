/*
 * Keeps the live recordings as a stack linked through `_outer`, with `g_recording` at its top; a
 * cue reaches the top one alone and is dropped when there is none.
 */
#include "engine/audio/AudioRecording.h"

#include <ostream>
#include <utility>

namespace Engine {
namespace {
AudioRecording* g_recording = nullptr;

const char* KindName(AudioCueKind kind) {
    switch (kind) {
    case AudioCueKind::Play: return "Play";
    case AudioCueKind::OneShot: return "OneShot";
    case AudioCueKind::Stop: return "Stop";
    }
    return "?";
}
} // namespace

void PrintTo(const AudioCue& cue, std::ostream* out) {
    *out << KindName(cue.kind) << "(" << cue.source;
    if (cue.kind != AudioCueKind::Stop) *out << ", " << cue.clip << ", " << cue.volume << (cue.loop ? ", loop" : "");
    *out << ")";
}

AudioRecording::AudioRecording() : _outer(g_recording) { g_recording = this; }
// Recordings must end in reverse order of creation, or `g_recording` could be left pointing at a
// destroyed one.
AudioRecording::~AudioRecording() { g_recording = _outer; }

void AudioRecording::Record(AudioCue cue) {
    if (g_recording) g_recording->_cues.push_back(std::move(cue));
}

} // namespace Engine
