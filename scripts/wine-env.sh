# Sourced by the scripts: exports the Wine settings of scripts/wine.env.
project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
while IFS= read -r line; do
    case $line in '' | '#'*) continue ;; esac
    # Not `IFS== read key value`: that drops a value's trailing "=".
    key=${line%%=*}
    value=${line#*=}
    [ "$key" = WINEPREFIX ] && value="$project_root/$value"
    export "$key=$value"
done < "$project_root/scripts/wine.env"
