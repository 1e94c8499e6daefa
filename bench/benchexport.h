#pragma once
// The yardstick several benchmarks measure themselves against in the same
// run: the text export of a scenario's bytes, as quillmark-cli export writes
// it (tree built once, then the listing written to a file each iteration).

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "gamedata.h"
#include "scenario.h"
#include "scenariotree.h"
#include "textexport.h"

inline void ExportOfTheSame(benchmark::State &state, const QByteArray &bytes)
{
    QTemporaryDir dir;
    Scenario scn;
    ScenarioTree tree;
    if (bytes.isEmpty() || !dir.isValid() || !scn.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    tree.BuildTree(scn);
    const GameData game;   // the built-in configuration and names
    const QString path = dir.filePath(QStringLiteral("listing.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportText(game, tree, scn, path, QStringLiteral("UTF-8")).ok);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
