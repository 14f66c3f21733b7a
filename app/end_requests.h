// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace zq::app {

// SIGTERM and SIGHUP (a logout, a closed terminal, a system going down) caught for as long as
// this lives, each one told on the window's thread by signalled(); and the desktop session's end
// told by sessionEnding(). The handler only puts the signal's number on a pipe, which is safe
// whatever the program was doing when it came; a notifier on the pipe's other end tells it once
// the event loop runs, which it does in every pause of a transfer. One object at a time in a
// process.
//
// On Windows there are no such signals for a window: only the session's end is told.
class EndRequests final : public QObject {
    Q_OBJECT
  public:
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

  signals:
    // A SIGTERM or a SIGHUP arrived.
    void signalled(int signal);
    // The desktop session is ending (QGuiApplication::commitDataRequest): what is to be kept
    // must be kept now, since the session may end the program without asking again.
    void sessionEnding();

  private:
    void takeSignals();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
};

}  // namespace zq::app
