#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "chart.h"
#include "chart_export.h"
#include "chart_readout.h"
#include "data_table.h"
#include "hover_readout.h"

namespace {

// The size of the largest run of any page (the voltage converter's sweep), on a chart of the
// page's size with a logarithmic bottom axis, the harder case for the readout.
constexpr int kPoints = 1'010'000;

constexpr SeriesDescription kSeries[] = {{"Series1", "U(t)", {}}};
const ChartDescription kChart = {
    "Chart1", 0, 0, 393, 321, "F, кГц", "Uвых, мВ", kSeries, {.logarithmicBottom = true}};

Chart& FilledChart() {
  static Chart* chart = [] {
    static Plot plot(kChart);
    auto* created = new Chart(nullptr, plot);
    Series& series = *created->AllSeries().front();
    for (int i = 0; i < kPoints; ++i) {
      const double x = 1 + i * 0.01;
      series.AddXY(x, 1 / std::sqrt(1 + x * x * 1e-6));
    }
    created->Refresh();
    return created;
  }();
  return *chart;
}

// One mouse move: the nearest point as the axis draws it, at every pixel column in turn.
void ReadoutNearestPoint(benchmark::State& state) {
  Chart& chart = FilledChart();
  const Series& series = *chart.AllSeries().front();
  const QRect plotting = chart.axisRect()->rect();
  int column = plotting.left();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        NearestPointIndex(chart, series, QPointF(column, plotting.center().y())));
    if (++column > plotting.right()) column = plotting.left();
  }
}
BENCHMARK(ReadoutNearestPoint);

// One mouse move's whole readout: the nearest point, its pixel, its ring and its text.
void ReadoutLines(benchmark::State& state) {
  Chart& chart = FilledChart();
  const QCPAxis* keys = chart.xAxis;
  const QCPAxis* values = chart.yAxis;
  const ReadoutAxes axes{{[keys](double key) { return keys->coordToPixel(key); },
                          [keys](double pixel) { return keys->pixelToCoord(pixel); }},
                         {[values](double value) { return values->coordToPixel(value); },
                          [values](double pixel) { return values->pixelToCoord(pixel); }},
                         true,
                         kChart.bottomTitle,
                         kChart.leftTitle};
  const QRect plotting = chart.axisRect()->rect();
  const PixelBox area{static_cast<double>(plotting.left()), static_cast<double>(plotting.top()),
                      static_cast<double>(plotting.width()),
                      static_cast<double>(plotting.height())};
  int column = plotting.left();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        HoverReadout(chart.AllSeries(), column, plotting.center().y(), area, axes));
    if (++column > plotting.right()) column = plotting.left();
  }
}
BENCHMARK(ReadoutLines);

// Floor: the bare search for the pixel's x in the points.
void ReadoutNearestPointFloor(benchmark::State& state) {
  Chart& chart = FilledChart();
  const auto& points = chart.AllSeries().front()->Points();
  const QRect plotting = chart.axisRect()->rect();
  int column = plotting.left();
  for (auto _ : state) {
    const double key = chart.xAxis->pixelToCoord(column);
    benchmark::DoNotOptimize(
        std::lower_bound(points.begin(), points.end(), key,
                         [](const SeriesPoint& point, double value) { return point.x < value; }));
    if (++column > plotting.right()) column = plotting.left();
  }
}
BENCHMARK(ReadoutNearestPointFloor);

void DataTableOfAMillionPoints(benchmark::State& state) {
  Chart& chart = FilledChart();
  for (auto _ : state) benchmark::DoNotOptimize(ChartDataTable(chart, ',').size());
}
BENCHMARK(DataTableOfAMillionPoints)->Unit(benchmark::kMillisecond);

// The same table as the browser hands it out: 20,000 rows a chunk into a reused text, as many
// chunks as it takes; within a little of the whole table at once.
void DataTableInChunksOfAMillionPoints(benchmark::State& state) {
  const Series* series = FilledChart().AllSeries().front().get();
  const DataTableWriter writer({series}, "F, кГц", "Uвых, мВ", ',');
  std::string chunk;
  for (auto _ : state) {
    std::size_t bytes = 0;
    chunk.clear();
    writer.AppendHeading(chunk);
    for (std::size_t row = 0; row < writer.Rows();) {
      row = writer.AppendRows(chunk, row, 20'000);
      bytes += chunk.size();
      chunk.clear();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(DataTableInChunksOfAMillionPoints)->Unit(benchmark::kMillisecond);

// Floor: the same twelve significant digits into reused bytes.
void DataTableOfAMillionPointsFloor(benchmark::State& state) {
  const auto& points = FilledChart().AllSeries().front()->Points();
  std::vector<char> text(points.size() * 50);
  for (auto _ : state) {
    char* end = text.data();
    for (const SeriesPoint& point : points) {
      end = std::to_chars(end, end + 24, point.x, std::chars_format::general, 12).ptr;
      *end++ = ',';
      end = std::to_chars(end, end + 24, point.y, std::chars_format::general, 12).ptr;
      *end++ = '\n';
    }
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(DataTableOfAMillionPointsFloor)->Unit(benchmark::kMillisecond);

}  // namespace
