#!/usr/bin/env bash
# Backup and restore of a busy company against Info-ZIP on the same files, in the same run:
#   ksiega-cli backup create --type F       against  zip -r -6 of the company's folder (goal at most 1.2x)
#   ksiega-cli backup restore --file KOPIA  against  unzip -o of the same archive      (goal at most 1.2x)
# Both sides compress at level 6 (Info-ZIP's default). The program's backup also takes a
# consistent copy of the company's database and stores the archive in the archive table; its
# restore also checks every database before it replaces anything, and gives the live database
# its new contents under its write lock. The program folder is made by bench/company_folder
# (a year of ENTRIES ledger entries and DOCUMENTS documents in each VAT register).
#
# Usage: bench/backup_bench.sh [BUILD_DIR]      (BUILD_DIR defaults to build/)
# ENTRIES and DOCUMENTS override 100,000 and 20,000 (the latter split over the two registers).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cli=$build/cli/ksiega-cli
entries=${ENTRIES:-100000}
documents=${DOCUMENTS:-10000}
for tool in hyperfine zip unzip sqlite3 "$cli" "$build/bench/company_folder"; do
    command -v "$tool" >/dev/null || { echo "backup_bench: $tool is missing (scripts/install-deps.sh, then build ksiega-cli and company_folder)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/program
"$build/bench/company_folder" "$folder" "$entries" "$documents"
company=$(sqlite3 "$folder/ogolne.db" "SELECT Folder FROM ksiegi WHERE Symbol = 'FIRMA'")
echo "company folder: $(du -sh "$folder/$company" | cut -f1), $(ls "$folder/$company" | wc -l) files"

# the archive of one backup, for both restores
time=$("$cli" --program-folder "$folder" backup create --type F | sed -n 's/.*"Czas": "\(.*\)".*/\1/p')
"$cli" --program-folder "$folder" backup export "$time" --file "$work/out" >/dev/null
archive=$(ls "$work"/out/kopiaaks*.z01)
echo "archive: $(du -h "$archive" | cut -f1)"

cd "$folder"
echo "== backup of the company against zip -r -6 (goal at most 1.2x)"
hyperfine -N --warmup 1 --runs 5 --export-csv "$work/backup.csv" \
    --prepare "rm -f $work/info.zip" \
    -n "zip -r -6" "zip -q -r -6 $work/info.zip $company -x *.lck" \
    -n "ksiega-cli backup create --type F" "$cli --program-folder $folder backup create --type F"
echo
echo "== restore of the archive against unzip -o (goal at most 1.2x)"
mkdir -p "$work/unzipped"
hyperfine -N --warmup 1 --runs 5 --export-csv "$work/restore.csv" \
    -n "unzip -o" "unzip -q -o $archive -d $work/unzipped" \
    -n "ksiega-cli backup restore --file" "$cli --program-folder $folder backup restore --file $archive"

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max; the floor is the first row.
ratio() {
    awk -F, 'NR == 2 { floor = $2; name = $1 } NR == 3 {
        printf "%s: %.0f ms, floor %s: %.0f ms, ratio %.2f\n", $1, $2 * 1000, name, floor * 1000, $2 / floor }' "$1"
}
echo
echo "== summary"
ratio "$work/backup.csv"
ratio "$work/restore.csv"
