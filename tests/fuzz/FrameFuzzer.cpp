#include <cstdlib>

#include "platform/sfs/SFSCodec.h"

namespace {

// Bytes are compared, not objects, because NaN differs from itself.
void CheckRoundTrip(const SFSObject& object) {
  const QByteArray bytes = SFSCodec::Encode(object);
  SFSFrameReader reader;
  try {
    reader.Append(SFSCodec::EncodeFrame(object, 64));
    if (SFSCodec::Encode(reader.Next().value()) != bytes) std::abort();
  } catch (const SFSCodecError&) {
    std::abort();
  }
  object.GetDump();
}

}  // namespace

// Any bytes give objects that survive a round trip, or an SFSCodecError; nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  try {
    SFSFrameReader reader;
    for (const QByteArrayView piece : {bytes.first(bytes.size() / 2), bytes.sliced(bytes.size() / 2)}) {
      reader.Append(piece);
      while (const auto object = reader.Next()) CheckRoundTrip(*object);
    }
  } catch (const SFSCodecError&) {
  }
  // Also as a bare payload, which spares the fuzzer from keeping a frame's length right.
  try {
    CheckRoundTrip(SFSCodec::Decode(bytes));
  } catch (const SFSCodecError&) {
  }
  return 0;
}
