// An enlarged waveform window (Form2, Form3): an overlay over the whole browser window with its
// chart above a strip that holds "Закрыть". Escape closes it as the button does.
import { ChartView } from "./chart_view.js";
import type { ApplyReport } from "./field_view.js";
import type { Lab } from "./lab.js";
import type { WindowDescription } from "./lab_types.js";
import { buttonElement } from "./page_view.js";

export class WaveformWindow {
  readonly element: HTMLElement;
  readonly chart: ChartView;
  private readonly strip: HTMLElement;
  private readonly button: HTMLButtonElement;
  // What had the focus before the window opened, given it back when the window closes.
  private returnFocus: HTMLElement | null = null;

  constructor(readonly description: WindowDescription, lab: Lab, apply: ApplyReport) {
    const element = document.createElement("div");
    this.element = element;
    element.className = "waveform-window";
    element.dataset["name"] = description.name;
    element.setAttribute("role", "dialog");
    element.setAttribute("aria-label", description.caption);
    // It covers the main window, which is inert while it is shown; it can hold the focus itself.
    element.setAttribute("aria-modal", "true");
    element.tabIndex = -1;
    element.hidden = true;
    this.chart = new ChartView(description.chart, `${description.name}.${description.chart.name}`, lab);
    this.strip = document.createElement("div");
    this.strip.className = "strip";
    this.strip.style.height = `${description.stripHeight}px`;
    this.button = buttonElement(description.button, () => apply(lab.closeWindow(description.name)));
    this.strip.append(this.button);
    element.append(this.chart.element, this.strip);
    element.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      apply(lab.closeWindow(description.name));
    });
  }

  get visible(): boolean {
    return !this.element.hidden;
  }

  setVisible(visible: boolean): void {
    const opening = visible && this.element.hidden;
    if (!visible) {
      const hadFocus = this.element.contains(document.activeElement);
      this.element.hidden = true;
      if (hadFocus && this.returnFocus?.isConnected) this.returnFocus.focus();
      return;
    }
    if (opening && document.activeElement instanceof HTMLElement) {
      this.returnFocus = document.activeElement;
    }
    this.element.hidden = false;
    this.layout();
    // Brought to the front: the window opened last lies above the other.
    this.element.parentElement?.append(this.element);
    if (opening) this.button.focus();
  }

  // Stretched over the whole browser window, the button about the middle of the strip.
  layout(): void {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const strip = this.description.stripHeight;
    this.chart.place(0, 0, width, Math.max(1, height - strip));
    const designed = this.description.width;
    const button = this.description.button;
    this.button.style.left = `${Math.round(button.left + (width - designed) / 2)}px`;
    this.chart.draw();
  }
}
