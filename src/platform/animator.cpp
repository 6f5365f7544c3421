/*
 * Plays clips on scene objects, with at most one live clip in each slot of an owner. Starting and
 * stopping only change the list of playbacks; settle writes the poses for a given time and then
 * drops the playbacks that are over.
 */
#include "platform/animator.h"

#include "platform/asset_error.h"

namespace perigee {
namespace {

bool fades(Channel channel) {
  return channel == Channel::Opacity || channel == Channel::Scale || channel == Channel::ScaleX ||
         channel == Channel::ScaleY;
}

}  // namespace

Animator::Serial Animator::start(SceneObject& owner, Slot slot, const Clip& clip, Milliseconds now) {
  stop(owner, slot);
  // A looping clip starts as if the owner's phase had already passed: with a phase of 300 ms at
  // time 1000 it counts from 700.
  Playback playback{nextSerial_++, &owner, slot, &clip, clip.loopFrom ? now - owner.phase : now};
  for (const Track& track : clip.tracks) {
    SceneObject* target = track.target.empty() ? &owner : owner.find(track.target);
    if (target == nullptr) throw AssetError("a clip of " + owner.name + " drives the absent " + track.target);
    playback.targets.push_back(target);
  }
  return playing_.emplace_back(std::move(playback)).serial;
}

void Animator::stop(const SceneObject& owner, Slot slot) {
  for (Playback& playback : playing_) {
    if (playback.owner == &owner && playback.slot == slot) playback.stopped = true;
  }
}

bool Animator::isPlaying(Serial serial) const {
  // Serials grow, and playbacks are appended and erased without reordering, so the list stays
  // sorted for a binary search.
  const auto playback = std::ranges::lower_bound(playing_, serial, {}, &Playback::serial);
  return playback != playing_.end() && playback->serial == serial && !playback->stopped;
}

void Animator::settle(Milliseconds now) {
  // Cleared for all targets first, because several playbacks can share one and their answers are
  // combined below.
  for (const Playback& playback : playing_) {
    for (SceneObject* target : playback.targets) target->pose.fading = false;
  }
  for (const Playback& playback : playing_) {
    const Milliseconds time = playback.timeAt(now);
    const bool ending = !playback.clip->loopFrom && !playback.overAt(now);
    for (std::size_t i = 0; i < playback.targets.size(); ++i) {
      const Track& track = playback.clip->tracks[i];
      Pose& pose = playback.targets[i]->pose;
      track.apply(time, pose);
      pose.fading = pose.fading || (ending && fades(track.channel));
    }
  }
  std::erase_if(playing_, [now](const Playback& playback) { return playback.overAt(now); });
}

Milliseconds Animator::Playback::timeAt(Milliseconds now) const {
  // A stopped clip rests at its loop start, or at its end if it does not loop.
  return stopped ? clip->loopFrom.value_or(clip->length) : clip->timeAfter(now - start);
}

}  // namespace perigee
