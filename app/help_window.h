#pragma once
// placeholder until the help window lands
#include <QWidget>
namespace zq::app {
class HelpWindow : public QWidget {
  public:
    explicit HelpWindow(const QString& folder, QWidget* parent = nullptr)
        : QWidget(parent), folder_(folder) {}
    void showTopic(const QString&) {}

  private:
    QString folder_;
};
inline QString defaultHelpFolder() {
    return {};
}
}  // namespace zq::app
