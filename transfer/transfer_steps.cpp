// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_steps.h"

#include "link/handshake.h"

namespace zq::transfer {

bool enterProgrammingMode(link::LinkSession& session, link::PortSelection& ports,
                          TransferObserver& observer, const QString& status, int progressSteps) {
    // On a failed handshake the failure is shown while the window is still disabled, and only the
    // window is enabled again: the status text and the progress bar were not set yet, so there is
    // nothing else to clear.
    observer.setWindowEnabled(false);
    link::prepareTransfer(session, ports);
    if (!link::programHandshake(session)) {
        observer.showFailure(kNoRadioText);
        observer.setWindowEnabled(true);
        return false;
    }
    observer.setStatusText(status);
    session.wait(session.byteDelayMs);
    observer.showProgress(progressSteps);
    observer.setProgress(0);
    return true;
}

void endWithConnectionError(TransferObserver& observer) {
    // The message comes before endTransfer, so it is shown while the window is still disabled and
    // the progress bar still up, as TransferObserver asks of failures.
    observer.showFailure(kConnectionErrorText);
    endTransfer(observer);
}

void endTransfer(TransferObserver& observer) {
    observer.setStatusText(QString());
    observer.hideProgress();
    observer.setWindowEnabled(true);
}

}  // namespace zq::transfer
