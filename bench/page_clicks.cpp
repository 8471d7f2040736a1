/*
 * Reads the click list from the JSON file named by OPAMP_BENCH_CLICKS and turns each entry into a
 * PageClick, keeping the file's order.
 */
#include "page_clicks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

std::vector<PageClick> LoadPageClicks() {
  QFile file(QString::fromUtf8(OPAMP_BENCH_CLICKS));
  QJsonParseError error{};
  // A file that does not open yields a null document, so it ends in the same check as text that
  // does not parse.
  const QJsonDocument document = file.open(QIODevice::ReadOnly)
                                     ? QJsonDocument::fromJson(file.readAll(), &error)
                                     : QJsonDocument();
  if (!document.isObject()) {
    std::fprintf(stderr, "%s: %s\n", OPAMP_BENCH_CLICKS,
                 file.isOpen() ? error.errorString().toUtf8().constData() : "cannot be read");
    std::exit(1);
  }
  std::vector<PageClick> clicks;
  for (const QJsonValue& entry : document.object().value("clicks").toArray()) {
    const QJsonObject click = entry.toObject();
    QStringList setup;
    // Each array element is one script command; joining them with newlines gives the session text.
    // An absent key yields an empty string or list.
    for (const QJsonValue& line : click.value("setup").toArray()) setup << line.toString();
    clicks.push_back({click.value("page").toString().toStdString(),
                      click.value("name").toString().toStdString(), setup.join('\n').toStdString(),
                      click.value("spinner").toString().toStdString()});
  }
  return clicks;
}
