#pragma once
// The one error type of the table store: a message a window can show as it stands, in a box
// captioned "Błąd".

#include "base/refusal.h"

namespace store {

class StoreError : public base::Refusal {
public:
    explicit StoreError(const QString& message) : base::Refusal(message) {}
};

} // namespace store
