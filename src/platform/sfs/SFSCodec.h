#pragma once

#include <QByteArray>
#include <limits>
#include <optional>

#include "platform/sfs/SFSObject.h"

// The game server's binary form of an object, and the frame around it. Failures throw SFSCodecError.
namespace SFSCodec {

constexpr int maxPayloadSize = 16 * 1024 * 1024;
constexpr int neverCompress = std::numeric_limits<int>::max();

QByteArray Encode(const SFSObject& object);
SFSObject Decode(QByteArrayView bytes);

// A payload longer than the threshold is compressed.
QByteArray EncodeFrame(const SFSObject& object, int compressionThreshold = neverCompress);

}  // namespace SFSCodec

// Finds the frames in a byte stream that is split and joined anywhere.
class SFSFrameReader {
 public:
  void Append(QByteArrayView bytes) { buffer.append(bytes); }
  // None until a whole frame has arrived. After an SFSCodecError the stream is beyond repair.
  std::optional<SFSObject> Next();

 private:
  QByteArray buffer;
};
