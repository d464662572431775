# The rule that a source names a notification id through the table only, tried on small trees:
# each case writes a table and a source, runs scripts/notification-ids --check on them and checks
# its exit status and the line it prints; then the checkout itself must pass.
# cmake -DSOURCE_ROOT=<checkout> -DWORK_DIR=<scratch dir> -P NotificationIdRuleTest.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)

set(table [=[
#define CLIENT_NOTIFICATIONS(N) \
    N(kOpenHomePage, 1105, void, engine::CCInteger, void) \
    N(kRoleChanged, 1122, void, void, void) \
    N(kGuideProgress, 1309, void, engine::CCInteger, void)
]=])

# try_case(<name> <table> <source> <expected exit status> [<text the output must hold>])
# The source is written to ${source_file} (by default a page of the client).
set(source_file Classes/shop/ShopPage.cpp)
function(try_case name table source status)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/Classes/gamedata/NotificationIds.h "${table}")
  file(WRITE ${tree}/${source_file} "${source}")
  execute_process(COMMAND python3 ${SOURCE_ROOT}/scripts/notification-ids --check --root ${tree}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL status)
    message(SEND_ERROR "${name}: exit status ${result}, expected ${status}; it said:\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
  foreach(text IN LISTS ARGN)
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${name}: the output lacks \"${text}\"; it said:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

try_case(table_names_only "${table}" [=[
#include "NotificationIds.h"
const int kRootZOrder = 10, kTitleText = 20103;
void ShopPage::onClickBack() { post(kOpenHomePage); }
]=] 0 "table: 3 ids, 3 names (1105 to 1309)" "constants of their own: 0 in 0 files")

try_case(own_constant "${table}" [=[
const int kBackHome = 1105;
void ShopPage::onClickBack() { post(kBackHome); }
]=] 1 "Classes/shop/ShopPage.cpp:1: kBackHome = 1105 defines an id of its own")

try_case(own_enumerator_in_a_list "${table}" [=[
enum Observed {
    kRootZOrder = 10,
    kGuideStep = 1200, // in the table's range, though the table does not name it
};
]=] 1 "Classes/shop/ShopPage.cpp:3: kGuideStep = 1200 defines an id of its own")

try_case(a_number_out_of_the_range "${table}" [=[
const int kTag = 1100, kMore = 1310, kText = 13090;
const float kWidth = 1200.5f;
]=] 0 "constants of their own: 0 in 0 files")

set(source_file tests/Classes/shop/ShopPageTest.cpp)
try_case(own_constant_in_a_test "${table}" [=[
#include "NotificationIds.h"
const int kRoleTold = 1122;
TEST(ShopPageTest, BackGoesHome) { EXPECT_TRUE(posted(kOpenHomePage)); }
]=] 1 "tests/Classes/shop/ShopPageTest.cpp:2: kRoleTold = 1122 defines an id of its own")
set(source_file Classes/shop/ShopPage.cpp)

try_case(an_id_named_twice "${table}    N(kHomePage, 1105, void, void, void)\n" [=[
int none;
]=] 1 "1105 is named already (kOpenHomePage)")

try_case(a_name_given_twice "${table}    N(kRoleChanged, 1123, void, void, void)\n" [=[
int none;
]=] 1 "kRoleChanged names 1122 already")

# The checkout itself: every id through the table.
execute_process(COMMAND python3 ${SOURCE_ROOT}/scripts/notification-ids --check --root ${SOURCE_ROOT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(SEND_ERROR "the checkout defines notification ids of its own:\n${output}")
  math(EXPR failures "${failures} + 1")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failures")
endif()
