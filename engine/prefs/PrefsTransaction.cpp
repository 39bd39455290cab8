#include "engine/prefs/PrefsTransaction.h"

#include "engine/prefs/Prefs.h"

namespace rw {

PrefsTransaction::PrefsTransaction() {
    if (!Prefs::IsInstalled()) return;
    store_ = &Prefs::Store();
    store_->Begin();
}

PrefsTransaction::~PrefsTransaction() {
    // A store replaced meanwhile took the transaction with it when it closed.
    if (store_ && Prefs::IsInstalled() && &Prefs::Store() == store_) store_->Commit();
}

}  // namespace rw
