#pragma once

#include <QByteArray>
#include <limits>
#include <optional>

#include "platform/sfs/SFSObject.h"

// The game server's binary form of an object, and the frame around it. Failures throw SFSCodecError.
namespace SFSCodec {

constexpr int maxPayloadSize = 16 * 1024 * 1024;
// Elements of arrays count too. A null takes one byte on the wire and some fifty in memory, so a frame's
// bytes alone do not bound what it costs.
constexpr int maxValues = 1 << 18;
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
  // Some of a frame has arrived, and not all of it.
  bool IsMidFrame() const { return !buffer.isEmpty(); }
  // What has arrived of that frame, once Next has found no whole one.
  qsizetype PartSize() const { return buffer.size(); }

 private:
  QByteArray buffer;
};
