#include <cstdint>
#include <cstdlib>

#include "platform/sfs/SFSObject.h"

// Any text gives an SFSCodecError, or an object whose own JSON reads back to the same JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SFSObject object;
  try {
    object = SFSObject::NewFromJsonData(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const SFSCodecError&) {
    return 0;
  }
  const QString json = object.ToJson();
  if (SFSObject::NewFromJsonData(json).ToJson() != json) std::abort();
  return 0;
}
