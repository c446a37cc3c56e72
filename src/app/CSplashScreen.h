#pragma once
// Shows "SplashScreen.png" for about a second while the main window starts: it closes itself on
// the 52nd tick of its 20 ms timer.

#include <QDialog>
#include <QString>

namespace tarnholt {

// In the skin folder of the interface's language (see SkinFolders).
inline constexpr const char* kSplashPicture = "SplashScreen.png";

class CSplashScreen : public QDialog {
    Q_OBJECT
  public:
    explicit CSplashScreen(const QString& programFolder, QWidget* parent = nullptr);
    // Ticks counted since program start; never reset, as the splash runs once.
    static int ticks() { return ticks_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString imagePath_;
    int timer_ = 0;
    static int ticks_;
};

}  // namespace tarnholt
