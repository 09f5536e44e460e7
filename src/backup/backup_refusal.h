#pragma once
// A backup or restore that cannot be done, with the message the window shows for it.

#include "store/store_error.h"

namespace backup {

class BackupRefusal : public store::StoreError {
public:
    using store::StoreError::StoreError;
};

} // namespace backup
