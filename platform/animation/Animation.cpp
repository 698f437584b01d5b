/*
 * Plays clips through a single playhead. Play binds a clip to the node and shows its first pose,
 * and Advance moves the playhead and shows the pose at the new time. What cannot start yet is kept
 * in `_waiting` for OnEnable. A clip that is cut short goes to its first pose in Stop, but to its
 * end in Interrupt.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

REGISTER(Animation)

void Animation::Play(const Data& name) {
    // Without a name `clip` comes first, then the front of `clips`. If `named` is still null after
    // the next line, `clip` itself is meant, and it may be unset.
    const NamedClip* named = name ? Find(name.Text()) : clip || clips.empty() ? nullptr : &clips.front();
    if (name && !named) return;
    const Asset<AnimationClip>& wanted = named ? named->clip : clip;
    if (!wanted) return Log::Error("'{}' has no default clip", node->Path());
    if (!IsRunning()) {
        // A parent's OnEnable comes before this one's, although the node is active by then.
        if (wanted->loop || (node->IsActive() && IsEnabled())) _waiting = name;
        return;
    }
    // Only the same running loop is left alone; a clip that does not loop starts again from 0.
    if (_playhead.IsLooping() && _current == named) return;

    // The old clip is settled before the new one is bound, so its end pose cannot overwrite the
    // new first pose.
    Interrupt();
    _current = named;
    _playhead = {&_pose.Bind(wanted, *node)};
    KeepMoving();
    for (const auto& link : _playhead.bound->links) link.channel->AdoptOutsideChange();
    _playhead.bound->Show(0);
}

void Animation::Stop() {
    // Without this a clip still waiting would start at the next activation in spite of the stop.
    _waiting.reset();
    // The playhead is emptied before the pose is shown, so if the pose switches this node off,
    // OnDisable finds nothing left to interrupt.
    if (const Playhead stopped = std::exchange(_playhead, {}); !stopped.finished) stopped.bound->Show(0);
}

void Animation::SetSpeed(const std::string& name, float clipSpeed) {
    if (NamedClip* named = Find(name)) named->speed = clipSpeed;
}

void Animation::OnCheck(Problems& problems) const {
    if (playOnActivation && !clip && clips.empty()) problems.emplace_back("playOnActivation needs a clip");
    if (clip) clip->Check(*node);
    for (const NamedClip& named : clips) named.clip->Check(*node);
}

void Animation::OnEnable() {
    // A waiting clip goes before the default one. An empty name inside `_waiting` still means a
    // clip, the default; only nullopt means none.
    if (const auto name = std::exchange(_waiting, std::nullopt)) return Play(*name);
    if (playOnActivation) Play();
}

void Animation::OnDisable() {
    ClipPlayer::OnDisable();
    // A loop is remembered so that it resumes with the node, unless the default clip will start
    // then anyway. This must precede Interrupt, which empties the playhead.
    if (_playhead.IsLooping() && !playOnActivation) _waiting = _current ? Data(_current->name) : Data();
    Interrupt();
}

void Animation::Advance(float seconds, std::vector<const Call*>& due) {
    if (!IsPlaying()) return;
    // The speeds multiply: 2 here and 0.5 on the clip give the normal pace.
    _playhead.Advance(seconds * speed * (_current ? _current->speed : 1), due);
    _playhead.bound->Show(_playhead.time);
}

Animation::NamedClip* Animation::Find(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &NamedClip::name);
    if (found != clips.end()) return &*found;
    Log::Error("'{}' has no clip '{}'", node->Path(), name);
    return nullptr;
}

/// Or whatever was cut short would stay half grown or half faded.
void Animation::Interrupt() {
    if (const Playhead cut = std::exchange(_playhead, {}); !cut.finished) cut.bound->ShowEndQuietly();
}

void Codec<Animation::Clips>::Read(Animation::Clips& clips, const Data& data, Node*) {
    clips.clear();
    for (const auto& [name, source] : data.Entries()) {
        // An entry without a source is left out. The clip's own speed is not part of the data and
        // starts at 1.
        if (source) clips.push_back({name.Text(), Asset<AnimationClip>(source)});
    }
}

Data Codec<Animation::Clips>::Write(const Animation::Clips& clips) {
    std::vector<Data::Entry> entries;
    for (const Animation::NamedClip& named : clips) entries.push_back({named.name, named.clip.Source()});
    return Data::Map(std::move(entries));
}
