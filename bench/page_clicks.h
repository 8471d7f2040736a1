#pragma once

#include <string>
#include <vector>

// A spinner clicked on a real window, after a set-up that makes its clicks draw curves: each
// iteration is one mouse click on an arrow, through the handler and the routine, until every chart
// of the page has repainted. The arrows alternate so the values stay put, down first: every set-up
// clicks its spinner up, one to its highest position, where a click up would do nothing. Named
// <page><name>ClickToRepaint. The browser's benchmark times the same clicks.
struct PageClick {
  std::string page;   // "Summator": the start of the benchmark's name
  std::string name;   // "Largest"; empty for the page's usual click
  std::string setup;  // a scripted session
  std::string spinner;
};

// The clicks in bench/clicks.json, in its order; a file that cannot be read ends the program with
// a message, as a benchmark without its clicks would measure nothing.
std::vector<PageClick> LoadPageClicks();
