#include "log/game_log.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

static DataWriter gridWriter(const GameLogGrid& grid)
{
    DataWriter out;
    for (const auto& cell : grid.cells)
        out.text(cell);
    return out;
}

void LoadGridFile(const DataStore& store, std::string_view pathText, GameLogGrid& grid)
{
    if (auto reader = store.open(pathText)) {
        int k = 0;
        bool ok = true;
        while (!reader->atEnd()) {
            auto value = reader->readText();
            if (!value || k == GameLogGrid::kCells) {
                ok = false;
                break;
            }
            grid.cells[k++] = *value;
        }
        if (ok)
            return;
    }
    rewrite(store, pathText, gridWriter(grid));
}

bool SaveGridFile(const DataStore& store, std::string_view pathText, const GameLogGrid& grid)
{
    return store.save(pathText, gridWriter(grid));
}

void ClearGrid(GameLogGrid& grid) { grid.cells.fill(std::string()); }

void LoadGameLog(const DataStore& store, GameLogGrid& grid) { LoadGridFile(store, paths::GameLogFile, grid); }

void LoadOverflowLog(const DataStore& store, GameLogGrid& grid)
{
    LoadGridFile(store, paths::OverflowLogFile, grid);
}

void LoadGameWinner(const DataStore& store, std::string& GameWinningGoalLine)
{
    loadOrCreate(store, paths::GameWinnerFile, {textField(GameWinningGoalLine)});
}

} // namespace tf
