# Runs the design-data checker over a copy of the shipped content with one change to a language file at
# a time. The copy as shipped passes; each changed one must make the checker exit non-zero and print the
# fault with its language and key.
#
#   cmake -DCHECKER=<qarvo-data> -DCONTENT=<shipped content folder> -DWORK=<scratch folder> -P language_check.cmake

set(root "${WORK}/content")

include("${CMAKE_CURRENT_LIST_DIR}/run_checker.cmake")

# Copies the content, replaces `old` by `new` in each of Resources/Locale/<files> (a list; nothing when it
# is empty) and runs the checker over the copy; the texts after `expect_ok` go to run_checker.
function(run_case name files old new expect_ok)
  file(REMOVE_RECURSE "${WORK}")
  file(COPY "${CONTENT}/" DESTINATION "${root}")
  foreach(file IN LISTS files)
    replace_in_file("${name}" "${root}/Resources/Locale/${file}" "${old}" "${new}")
  endforeach()
  run_checker("${name}" "${root}" ${expect_ok} ${ARGN})
endfunction()

run_case("as shipped" "" "" "" TRUE "language English: " "language Korean: " "design data OK")

run_case("grade name without its placeholder" English.txt "Code.Types_Grade_Epic,Epic{0}" "Code.Types_Grade_Epic,Epic" FALSE
         "error: language English, key Code.Types_Grade_Epic: \"Epic\" lacks the placeholder {0} that the grade name fills")

run_case("grade name with a placeholder no rule fills" Korean.txt "Code.Types_Grade_Rare,희귀{0}" "Code.Types_Grade_Rare,희귀{0}{1}"
         FALSE "error: language Korean, key Code.Types_Grade_Rare: \"희귀{0}{1}\" cannot be formatted with the 1 argument")

run_case("unit word with a placeholder" Korean.txt "Code.Extensions_TimeSpan_Second,초" "Code.Extensions_TimeSpan_Second,{0}초"
         FALSE "error: language Korean, key Code.Extensions_TimeSpan_Second: the unit word \"{0}초\" must hold no placeholder")

run_case("key in one language only" Korean.txt "Code.UI_MessageBox_OK," "Moved.UI_MessageBox_OK," FALSE
         "error: language Korean, key Code.UI_MessageBox_OK: no text" "error: language English, key Moved.UI_MessageBox_OK: no text")

# A good's name that no language has: every language lacks it, naming the good.
run_case("a material's name in no language" "English.txt;Korean.txt" "Data_MaterialInfo_mat_sc_Belt_Name," "Dropped.mat_sc_Belt_Name," FALSE
         "error: language English, key Data_MaterialInfo_mat_sc_Belt_Name: no text for the name the reward cells of mat_sc_Belt show"
         "error: language Korean, key Data_MaterialInfo_mat_sc_Belt_Name: no text for the name")
run_case("a random box's name in no language" "English.txt;Korean.txt" "Data_RandomRewardInfo_sc_random_box_Name," "Dropped.sc_random_box," FALSE
         "error: language English, key Data_RandomRewardInfo_sc_random_box_Name: no text for the name the reward cells of sc_random_box show")

run_case("supported language without a file" Supported.json "\"Korean\"" "\"Korean\", \"Japanese\"" FALSE
         "error: language Japanese: Locale/Japanese is missing or holds no text")

run_case("supported list that names no language" Supported.json "\"Korean\"" "\"Klingon\"" FALSE "error: languages: Locale/Supported.json: ")

file(REMOVE_RECURSE "${WORK}")
