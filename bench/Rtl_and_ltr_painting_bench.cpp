// Concordance lines as a concordance view paints them: 100,000 hits of "the"
// and "and" in the King James Bible, each with 80 characters of context on
// either side and its hit on a highlighted, bold display range, laid out by
// the text drawer (DrawConcText) around the centre of a 760-pixel cell.
//
// - BM_RecordingCanvas: the layout alone, on the fixed-width recording
//   canvas (what a host without a screen pays). Counter: lines/s.
// - BM_QtCanvasVsPlainQt: drawing into an image through the QPainter canvas,
//   a screenful of 50 lines per repaint, as the view scrolls. The peer, in the
//   same loop on the same lines and image: what a plain Qt item delegate
//   would do, with no word chunks, no bidirectional runs and no display
//   ranges: the left context elided and right-aligned at the centre, the hit
//   bold on its highlight, the right context elided, three drawText calls.
//   Both must put the hit at the centre before anything is timed. Times are
//   the thread's CPU time, so that other load on the machine does not count.
//   Counters:
//   lines/s of each, "screen_ms" (ours, per screenful of 50 lines; the goal
//   is below 5 ms so that scrolling never stutters) and "vs_plain_qt" = the
//   peer's time divided by ours (above 1: ours is faster).
#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <time.h>

#include <string>
#include <vector>

#include "bench/BenchTexts.h"
#include "platform/UString.h"
#include "runtime1/painting/Recording_canvas.h"
#include "runtime1/painting/Rtl_and_ltr_painting.h"
#include "styled/Qt_canvas.h"

namespace {

constexpr size_t kLines = 100000;
constexpr size_t kContext = 80;
constexpr int kWidth = 760, kRow = 18, kScreen = 50;
constexpr vx::TColor kHighlight = 0x004CFF;  // 0x00BBGGRR
const QColor kHighlightQ(0xFF, 0x4C, 0x00);

struct ConcLine {
  std::u16string text;
  int32_t midpoint = 0;  // 1-based
  int32_t length = 0;
};

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool IsWordChar(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

const std::vector<ConcLine>& Lines() {
  static const std::vector<ConcLine> lines = [] {
    std::u16string bible = vx::Utf8ToUtf16(vx::bench::BibleText());
    for (char16_t& c : bible)
      if (c == u'\n' || c == u'\t') c = u' ';
    std::vector<ConcLine> out;
    for (size_t i = 1; i + 4 < bible.size() && out.size() < kLines; ++i) {
      const bool the = bible.compare(i, 3, u"the") == 0, conj = bible.compare(i, 3, u"and") == 0;
      if ((!the && !conj) || IsWordChar(bible[i - 1]) || IsWordChar(bible[i + 3])) continue;
      const size_t from = i > kContext ? i - kContext : 0;
      out.push_back({bible.substr(from, i - from + 3 + kContext), static_cast<int32_t>(i - from + 1), 3});
    }
    return out;
  }();
  return lines;
}

void PrepareHitRange(vx::TExtraFontList& ranges, const ConcLine& line) {
  ranges.Clear();
  vx::TExtraFontRec hit;
  hit.switch_on_at_char = line.midpoint;
  hit.switch_off_at_char = line.midpoint + line.length - 1;
  hit.colour_rec.colours = {0xFFFFFF, 0xFFFFFF, kHighlight, kHighlight};
  hit.default_typeface = {vx::tf_bold};
  ranges.AddOne(hit);
}

void DrawOurs(vx::TMyTextDrawer& drawer, vx::ICanvas& canvas, vx::TExtraFontList& ranges, const ConcLine& line,
              int row) {
  PrepareHitRange(ranges, line);
  vx::TRect R{0, row * kRow, kWidth, (row + 1) * kRow};
  drawer.DrawConcText(line.text, line.midpoint, line.length, &canvas, 0x0409, &ranges, R, false, false,
                      vx::pra_screen);
}

void DrawPlainQt(QPainter& painter, const QFont& plain, const QFont& bold, const ConcLine& line, int row) {
  const QFontMetrics metrics(plain, painter.device()), boldMetrics(bold, painter.device());
  const int centre = kWidth / 2, y = row * kRow;
  const std::u16string_view text(line.text);
  const auto at = static_cast<size_t>(line.midpoint - 1);
  const QString hit = vx::QStringOf(text.substr(at, static_cast<size_t>(line.length)));
  const int hitWidth = boldMetrics.horizontalAdvance(hit);
  painter.setFont(plain);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, y, centre, kRow), Qt::AlignRight | Qt::AlignVCenter,
                   metrics.elidedText(vx::QStringOf(text.substr(0, at)), Qt::ElideLeft, centre));
  const QRect hitRect(centre, y, hitWidth, kRow);
  painter.fillRect(hitRect, kHighlightQ);
  painter.setFont(bold);
  painter.setPen(Qt::white);
  painter.drawText(hitRect, Qt::AlignLeft | Qt::AlignVCenter, hit);
  painter.setFont(plain);
  painter.setPen(Qt::black);
  const int rightFrom = centre + hitWidth;
  painter.drawText(QRect(rightFrom, y, kWidth - rightFrom, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(vx::QStringOf(text.substr(at + static_cast<size_t>(line.length))), Qt::ElideRight,
                                      kWidth - rightFrom));
}

// The leftmost highlighted pixel of each row of a screen, or -1.
std::vector<int> HitStarts(const QImage& image) {
  std::vector<int> starts;
  for (int row = 0; row < kScreen; ++row) {
    int start = -1;
    for (int x = 0; x < image.width() && start < 0; ++x)
      for (int y = row * kRow; y < (row + 1) * kRow; ++y)
        if ((image.pixel(x, y) & 0xFFFFFF) == (kHighlightQ.rgb() & 0xFFFFFF)) {
          start = x;
          break;
        }
    starts.push_back(start);
  }
  return starts;
}

void BM_RecordingCanvas(benchmark::State& state) {
  const std::vector<ConcLine>& lines = Lines();
  vx::TRecordingCanvas canvas;
  vx::TMyTextDrawer drawer;
  vx::TExtraFontList ranges;
  for (auto _ : state) {
    for (size_t i = 0; i < lines.size(); ++i) {
      DrawOurs(drawer, canvas, ranges, lines[i], static_cast<int>(i % kScreen));
      if (i % kScreen == kScreen - 1) canvas.ClearOps();
    }
    benchmark::DoNotOptimize(canvas.Ops().size());
  }
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines.size()) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void BM_QtCanvasVsPlainQt(benchmark::State& state) {
  const std::vector<ConcLine>& lines = Lines();
  QImage image(kWidth, kRow * kScreen, QImage::Format_RGB32);
  QPainter painter(&image);
  const QFont plain(QStringLiteral("DejaVu Sans"), 9);
  QFont bold(plain);
  bold.setBold(true);
  painter.setFont(plain);
  vx::TQtCanvas canvas(&painter);
  vx::TMyTextDrawer drawer;
  vx::TExtraFontList ranges;

  // Both must put every hit of the first screen at the centre.
  image.fill(Qt::white);
  for (int row = 0; row < kScreen; ++row) DrawOurs(drawer, canvas, ranges, lines[static_cast<size_t>(row)], row);
  const std::vector<int> ours = HitStarts(image);
  image.fill(Qt::white);
  for (int row = 0; row < kScreen; ++row) DrawPlainQt(painter, plain, bold, lines[static_cast<size_t>(row)], row);
  if (ours != HitStarts(image) || ours != std::vector<int>(kScreen, kWidth / 2)) {
    state.SkipWithError("the two painters disagree on where the hits stand");
    return;
  }

  double oursSeconds = 0, peerSeconds = 0;
  for (auto _ : state) {
    for (size_t first = 0; first + kScreen <= lines.size(); first += kScreen) {
      const double t0 = ThreadSeconds();
      image.fill(Qt::white);
      for (int row = 0; row < kScreen; ++row) DrawOurs(drawer, canvas, ranges, lines[first + static_cast<size_t>(row)], row);
      const double t1 = ThreadSeconds();
      image.fill(Qt::white);
      for (int row = 0; row < kScreen; ++row) DrawPlainQt(painter, plain, bold, lines[first + static_cast<size_t>(row)], row);
      const double t2 = ThreadSeconds();
      oursSeconds += t1 - t0;
      peerSeconds += t2 - t1;
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  const double drawn = static_cast<double>(lines.size() / kScreen * kScreen) * static_cast<double>(state.iterations());
  state.counters["ours_lines/s"] = drawn / oursSeconds;
  state.counters["plain_qt_lines/s"] = drawn / peerSeconds;
  state.counters["screen_ms"] = oursSeconds / (drawn / kScreen) * 1e3;
  state.counters["vs_plain_qt"] = peerSeconds / oursSeconds;
}

BENCHMARK(BM_RecordingCanvas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_QtCanvasVsPlainQt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Fonts and painters need a GUI application: offscreen, no display needed.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
