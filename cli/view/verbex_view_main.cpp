// verbex-view: shows on screen a concordance that `verbex concord --save`
// stored, or that `verbex concord` printed, in the styled package's column
// list. With --screenshot it renders the window offscreen to a PNG file and
// exits, needing no display.
#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "VerbexVersion.h"
#include "cli/view/Concordance_view.h"
#include "cli/view/Stored_concordance.h"
#include "platform/UString.h"
#include "styled/Qt_canvas.h"

namespace {

constexpr int kWidth = 1100, kHeight = 460;

const char* const kUsage =
    "Usage: verbex-view [--screenshot OUT.png] FILE\n"
    "\n"
    "Shows a concordance (FILE) that `verbex concord --save FILE` stored, or\n"
    "that `verbex concord` printed, in a sortable column list: click a heading\n"
    "to sort on its column, choose all texts or one text above the list, and\n"
    "the colour of the search words.\n"
    "\n"
    "  --screenshot OUT.png  render the window offscreen to OUT.png and exit\n"
    "                        (no display needed)\n"
    "  --help                show this help\n"
    "  --version             show the version\n";

struct Options {
  const char* screenshot = nullptr;
  const char* file = nullptr;
};

// 0 to run, else the exit status (after --help or --version, or bad usage).
int ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return -1;
    }
    if (arg == "--version") {
      std::printf("verbex-view %s\n", VERBEX_PROJECT_VERSION);
      return -1;
    }
    if (arg == "--screenshot" && i + 1 < argc && !o.screenshot) {
      o.screenshot = argv[++i];
    } else if (arg.substr(0, 2) != "--" && !o.file) {
      o.file = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (o.file) return 0;
  std::fputs(kUsage, stderr);
  return 2;
}

// Without a platform chosen and without a display, Qt would abort: say so
// plainly instead.
bool HasSomewhereToShow() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Screenshots run unattended: Qt's notes about the offscreen platform and a
// missing runtime folder would only be noise there; its errors still show.
void KeepQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const int status = ParseOptions(argc, argv, o)) return status < 0 ? 0 : status;
  // A screenshot needs no display: the offscreen platform, unless the
  // caller chose one.
  if (o.screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  if (o.screenshot) qInstallMessageHandler(KeepQtErrorsOnly);

  vx::view::TConcordance concordance;
  std::u16string error;
  if (!vx::view::ReadConcordanceFile(vx::FileNameToUtf16(o.file), concordance, error)) {
    std::fprintf(stderr, "verbex-view: %s\n", vx::Utf16ToUtf8(error).c_str());
    return 1;
  }
  if (!HasSomewhereToShow()) {
    std::fputs("verbex-view: no display to show the window on (set DISPLAY, or use --screenshot OUT.png)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  vx::view::TConcordanceView window;
  window.setWindowTitle(QStringLiteral("verbex-view - ") + QString::fromLocal8Bit(o.file));
  window.resize(kWidth, kHeight);
  window.Show(concordance);
  window.show();
  if (!o.screenshot) return QApplication::exec();

  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(o.screenshot), "PNG")) {
    std::fprintf(stderr, "verbex-view: cannot write %s\n", o.screenshot);
    return 1;
  }
  return 0;
}
