// A sound (WAV or OGG), shared by every source that plays it. On a device it is
// decoded for the mixer; silent output keeps only its name and length.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace rb {

class AudioClip {
 public:
  // The clip at <content>/Resources/<path>.wav or .ogg, decoded once; nullptr (logged)
  // when there is no such file or it cannot be decoded.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  // A clip from a file's bytes (asset bundles); `name` names it.
  static std::shared_ptr<const AudioClip> FromMemory(const std::vector<unsigned char>& bytes, const std::string& name);

  // `chunk` (owned) is nullptr for silent output.
  AudioClip(Mix_Chunk* chunk, std::string name, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
  std::string name_;
  float length_;
};

}  // namespace rb
