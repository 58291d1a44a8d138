#pragma once

#include "platform/sfs/SFSObject.h"

// Base of the records that write themselves for the wire.
class SFSSerializable {
 public:
  virtual ~SFSSerializable() = default;

  SFSObject ToSFSObject() const {
    SFSObject sfsObject;
    FillSFSObject(sfsObject);
    return sfsObject;
  }

 protected:
  virtual void FillSFSObject(SFSObject& sfsObject) const = 0;
};
