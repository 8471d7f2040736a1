#include "chart_navigation.h"

#include <QMouseEvent>
#include <QRubberBand>

#include "pointer_drag.h"

void ChartNavigation::Press(const QMouseEvent& event) {
  const QPoint position = event.position().toPoint();
  if (event.button() == Qt::LeftButton && plot_.axisRect()->rect().contains(position)) {
    drag_ = Drag::Zoom;
    dragStart_ = position;
    if (!rubberBand_) rubberBand_ = new QRubberBand(QRubberBand::Rectangle, &plot_);
    rubberBand_->setGeometry(QRect(position, QSize()));
    rubberBand_->show();
  } else if (event.button() == Qt::RightButton) {
    drag_ = Drag::Pan;
    dragStart_ = lastPan_ = position;
    panMoved_ = false;
  }
}

void ChartNavigation::Move(const QMouseEvent& event) {
  const QPoint position = event.position().toPoint();
  if (drag_ == Drag::Zoom) {
    rubberBand_->setGeometry(QRect(dragStart_, position).normalized());
  } else if (drag_ == Drag::Pan) {
    const QPoint delta = position - lastPan_;
    if (delta.isNull()) return;
    const QPoint travel = position - dragStart_;
    if (PanStarted(travel.x(), travel.y())) panMoved_ = true;
    if (!panMoved_) return;
    lastPan_ = position;
    emit panRequested(delta);
  }
}

void ChartNavigation::Release(const QMouseEvent& event) {
  const QPoint position = event.position().toPoint();
  if (drag_ == Drag::Zoom) {
    rubberBand_->hide();
    const QPoint travel = position - dragStart_;
    const ZoomDrag outcome = ZoomDragOf(travel.x(), travel.y());
    if (outcome == ZoomDrag::UndoZoom) {
      emit undoZoomRequested();
    } else if (outcome == ZoomDrag::Zoom) {
      const QCPAxis* keys = plot_.xAxis;
      const QCPAxis* values = plot_.yAxis;
      emit zoomRequested(
          QCPRange(keys->pixelToCoord(dragStart_.x()), keys->pixelToCoord(position.x())),
          QCPRange(values->pixelToCoord(position.y()), values->pixelToCoord(dragStart_.y())));
    }
  } else if (drag_ == Drag::Pan && !panMoved_) {
    emit menuRequested(position);
  }
  drag_ = Drag::None;
}
