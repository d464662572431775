# Which libraries under Classes/ are features, and the links from one feature to another that the
# build still allows. A feature depends downward only: on the layers below and on the libraries of
# these directories. A page opens another feature's page through the scene manager's navigation
# and another feature's dialog through the dialog router in common; what several features build on
# lives in the shared UI components.
set(CLIENT_LOWER_LIBRARY_DIRS
  Classes/protocols Classes/message Classes/data Classes/gamedata Classes/common
  # The shared UI components, each for one purpose.
  Classes/uikit Classes/guide Classes/activitykit Classes/share Classes/cardinfo Classes/cardlist Classes/purchase Classes/chat Classes/shopkit Classes/sept_boss_hall)
# The app shell links every feature: it is above them, not one of them.
set(CLIENT_TOP_LIBRARY_DIRS Classes/app)

# The links from one feature to another still made, each as "<from>><to>", grouped by why. A link
# not named here stops the configuration; the list only shrinks.
set(CLIENT_FEATURE_LINK_EXCEPTIONS
  # The loading scene drives the resource update: checking, confirming, downloading and unpacking
  # are steps of its start-up road, not a page or dialog it opens, so neither the navigation nor
  # the dialog router stands for them.
  loadingpage>resource_updater)
