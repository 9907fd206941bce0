#include <QApplication>
#include <QByteArray>

#include "qt/interfejs.h"
#include "qt/okna.h"
#include "qt/uslugi.h"
#include "app/aplikacja.h"
#include "app/zdarzenia_okna.h"
#include "overtime/okno_nadgodzin.h"

int main(int argc, char** argv) {
  // Placing and dragging the window need X11; under Wayland take XWayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setApplicationName("dorvask");
  qtfront::polskieTekstyQt();

  qtfront::Interfejs ui([] { QCoreApplication::exit(0); });
  qtfront::Uslugi uslugi(ui);
  app::Aplikacja a(uslugi.uslugi());
  uslugi.ustawGlowna(&a.okno);
  a.widok.folderProgramu = QCoreApplication::applicationDirPath().toStdString();

  ui.zdarzenie([&] { app::Main(a); });
  if (ui.zakonczony()) return 0;
  ui.okno(a.okno, false);
  // Leaving the program for another one (the spreadsheet program) refreshes
  // the overtime statements on the clipboard while their window is open.
  QObject::connect(&app, &QGuiApplication::applicationStateChanged, [&](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive) ui.zdarzenie([&] { overtime::programNieaktywny(a); });
  });
  return app.exec();
}
