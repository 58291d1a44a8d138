#pragma once

#include <memory>

#include "shop/purchases/StoreHandler.h"

// The client of the store that the build is made for, over this platform's billing.
std::shared_ptr<StoreHandler> MakeStoreClient();
