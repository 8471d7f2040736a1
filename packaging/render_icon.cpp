/*
 * Draws one SVG at several sizes and saves each as a PNG in its own folder. It exits with 2 for
 * bad arguments and 1 for a file it cannot read or write. Sizes are handled in turn, so pictures
 * written before a bad size remain.
 */
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>

// Renders the application icon into the PNG sizes of the icon theme:
// FOLDER/NxN/apps/NAME.png for each size N given.
int main(int argc, char* argv[]) {
  // Has to precede the application object, which picks its platform when constructed; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::cerr << "usage: opamp-lab-render-icon ICON.svg FOLDER SIZE...\n";
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::cerr << "cannot read " << argv[1] << '\n';
    return 1;
  }
  const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName();
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    // toInt gives 0 for text that is no number, so the check below catches that too.
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    if (size <= 0) {
      std::cerr << "not a size: " << argv[i] << '\n';
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString place = QStringLiteral("%1x%1/apps").arg(size);
    folder.mkpath(place);
    if (!image.save(folder.filePath(place + '/' + name + ".png"))) {
      std::cerr << "cannot write into " << argv[2] << '\n';
      return 1;
    }
  }
  return 0;
}
