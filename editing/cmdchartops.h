#pragma once

class GXChart;
class GXRep;

// Moving a whole chart out of its repository and back, shared by the chart
// commands. A chart out of its repository keeps all its elements under its
// start line; only the line leaves the scene.
namespace CmdChartOps {

// Hides the start line, takes it out of the scene and the chart out of the
// repository's list; the chart is told no repository.
void takeOut(GXChart* chart, GXRep* rep);
// Puts the start line back into the scene, shows it and lists the chart at
// index, the place it had in the list, or at the end.
void putIn(GXChart* chart, GXRep* rep, int index = -1);

} // namespace CmdChartOps
