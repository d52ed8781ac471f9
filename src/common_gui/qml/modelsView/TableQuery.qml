import QtQuick 2.15
import customItems 1.0
import "TableViewLogic.js" as Logic

// A table's SQL: the named filters in force (the page's and the headers'), the query they fill
// in, the server's order and the page of rows asked for. The view's functions of the same names
// call these; calls between them go through the view, where a page may have replaced one.
QtObject {
    id: query
    // The table whose query this is.
    property Item view: null

    function __warn(text) { console.warn(text) }

    // The WHERE text of the given filters and pick (reverse) filters.
    function buildFilterString(filters, reverseFilters) {
        QmlAsserts.withInterrupt(filters !== undefined && reverseFilters !== undefined
                                 && (filters.length > 0 || reverseFilters.length > 0),
                                 "Can't build filterString out of nothing", new Error().stack)
        return Logic.buildFilterString(filters, reverseFilters, view.tableFilterColumns,
                                       view.whereConditions.length > 0 || view.filterPresence, __warn, Authorizer)
    }

    // Adds or replaces filters and pick filters, then reloads with all that are applied; none given, reloads unfiltered.
    function setSQLFilter(args, revArgs) {
        if (revArgs === undefined)
            revArgs = []
        if (args === undefined || args === null || revArgs === null) {
            console.warn("Unknown arguments for setSQLFilter function")
            view.setQuery(Logic.fillQuery(view.query, ""))
            return
        }
        if (args.length === 0 && revArgs.length === 0) {
            view.setQuery(Logic.fillQuery(view.query, ""))
            return
        }
        var applied = view.appliedFilters.slice()
        for (var i = 0; i < args.length; ++i)
            Logic.addOrReplace(applied, args[i])
        var reverse = view.appliedReverseFilters.slice()
        for (var j = 0; j < revArgs.length; ++j)
            Logic.addOrReplace(reverse, revArgs[j])
        view.appliedFilters = applied
        view.appliedReverseFilters = reverse
        view.setQuery(Logic.fillQuery(view.query, view.buildFilterString(view.appliedFilters, view.appliedReverseFilters)))
    }
    function __reload() {
        if (view.appliedFilters.length === 0 && view.appliedReverseFilters.length === 0)
            view.setQuery(Logic.fillQuery(view.query, ""))
        else
            view.setQuery(Logic.fillQuery(view.query, view.buildFilterString(view.appliedFilters, view.appliedReverseFilters)))
    }
    // Removes a filter of either kind by name and reloads.
    function rmSQLFilter(filterName) {
        view.appliedFilters = Logic.removeNames(view.appliedFilters, [filterName])
        view.appliedReverseFilters = Logic.removeNames(view.appliedReverseFilters, [filterName])
        __reload()
    }
    // Forgets every filter, the headers' included, without reloading.
    function rmAllSQLFilters() {
        view.appliedFilters = []
        view.appliedReverseFilters = []
        view.headerFilters = []
        view.reverseHeaderFilters = []
    }
    // Applies a filter (by name) without reloading.
    function addOrReplaceFilter(filter) { view.appliedFilters = Logic.addOrReplace(view.appliedFilters.slice(), filter) }
    function addOrReplaceReverseFilter(filter) {
        view.appliedReverseFilters = Logic.addOrReplace(view.appliedReverseFilters.slice(), filter)
    }
    // Whether a filter of that name is applied.
    function hasAppliedFilter(filterName) { return Logic.indexOfName(view.appliedFilters, filterName) !== -1 }
    function hasReverseFilter(filterName) { return Logic.indexOfName(view.appliedReverseFilters, filterName) !== -1 }
    // The applied filter of that name and its place; undefined and -1 when none.
    function getAppliedFilter(filterName) {
        var i = Logic.indexOfName(view.appliedFilters, filterName)
        return { "filter": i === -1 ? undefined : view.appliedFilters[i], "index": i }
    }
    function getAppliedReverseFilter(filterName) {
        var i = Logic.indexOfName(view.appliedReverseFilters, filterName)
        return { "filter": i === -1 ? undefined : view.appliedReverseFilters[i], "index": i }
    }
    // A column header's text filter, applied at once.
    function addHeaderFilter(filter) {
        view.headerFilters = Logic.addOrReplace(view.headerFilters.slice(), filter)
        view.setSQLFilter([filter])
    }
    // A column header's pick filter, applied at once.
    function addReverseHeaderFilter(filter) {
        view.reverseHeaderFilters = Logic.addOrReplace(view.reverseHeaderFilters.slice(), filter)
        view.setSQLFilter([], [filter])
    }
    // Removes one header's filter by name and reloads.
    function rmHeaderFilter(filterName) {
        if (Logic.indexOfName(view.headerFilters, filterName) === -1
                && Logic.indexOfName(view.reverseHeaderFilters, filterName) === -1)
            return
        view.headerFilters = Logic.removeNames(view.headerFilters, [filterName])
        view.reverseHeaderFilters = Logic.removeNames(view.reverseHeaderFilters, [filterName])
        view.rmSQLFilter(filterName)
    }
    // The header filters go by name, wherever they stand among the applied ones.
    function rmHeaderFilters() {
        var names = view.headerFilters.concat(view.reverseHeaderFilters).map(function (f) { return f[0] })
        view.appliedFilters = Logic.removeNames(view.appliedFilters, names)
        view.appliedReverseFilters = Logic.removeNames(view.appliedReverseFilters, names)
        view.headerFilters = []
        view.reverseHeaderFilters = []
        __reload()
    }
    // The SQL pick filters of one status column ("Reset filter" on that column).
    function rmReverseHeaderFiltersOf(fieldName) {
        var names = []
        for (var i = 0; i < view.reverseHeaderFilters.length; ++i) {
            var n = view.reverseHeaderFilters[i][0]
            if (n.indexOf("reverse_header_filter_") === 0 && n.endsWith("_" + fieldName))
                names.push(n)
        }
        if (names.length === 0)
            return
        view.reverseHeaderFilters = Logic.removeNames(view.reverseHeaderFilters, names)
        view.appliedReverseFilters = Logic.removeNames(view.appliedReverseFilters, names)
        __reload()
    }

    // A time column as text in the user's time zone, as the table shows it.
    function convertSQLTimeField(field) {
        return "to_char(" + field + " AT TIME ZONE " + Logic.quoted(Authorizer, GuiConfig.timeZone())
                + ", 'YYYY.MM.DD HH24:MI:SS')"
    }
    // The query of the shown columns, the key columns and what the table always loads.
    function buildQuery() {
        // The key columns are read even when hidden: the highlight follows the rows by them.
        return Logic.buildQuery({ fields: view.fields, columns: view.columns, viewParams: view.viewParams,
                                  alwaysLoaded: view.alwaysLoaded.concat(view.keyColumns),
                                  sqlTables: view.sqlTables, whereConditions: view.whereConditions,
                                  commonClauses: view.commonClauses, distinctOn: view.distinctOn })
    }
    // Rebuilds the query, after a column is shown or hidden.
    function updateQuery() { view.query = view.buildQuery() }

    // Asks the model for the current page of a query in the table's order; a new query starts at page one.
    function setQuery(fullQuery) {
        if (!fullQuery) {
            view.pageCount = 0
            view.pageNum = 0
            return
        }
        var text = fullQuery + Logic.orderClause(view.orderBy, view.order)
        // A new filter or order starts from the first page.
        if (text !== view.oldFullQuery) {
            view.oldFullQuery = text
            view.pageNum = 0
        }
        if (view.modelApi) {
            ++view.__readsAsked
            view.modelApi.setQuery(text, Logic.paginationTail(view.pageNum, view.limit, view.fields.length))
        }
    }

    // Paging.
    function prevPage() {
        if (view.pageNum <= 0)
            return
        --view.pageNum
        __reload()
    }
    function nextPage() {
        if (view.pageNum >= view.pageCount - 1)
            return
        ++view.pageNum
        __reload()
    }
    function setPage(page) {
        if (page < 0 || page > view.pageCount - 1) {
            console.error("You tried to call setPage(", page, "), when pageCount =", view.pageCount)
            return
        }
        view.pageNum = page
        __reload()
    }
    // Recounts the pages from the rows the query finds; a page past the end goes back to the first.
    function updatePageCount() {
        view.limit = GuiConfig.recordsPerPage()
        var size = view.modelApi && typeof view.modelApi.getUnpagedModelSize === "function" ? view.modelApi.getUnpagedModelSize() : view.limit
        var count = Logic.pageCount(size, view.limit)
        var changed = count !== view.pageCount
        view.pageCount = count
        if (changed && view.pageCount !== 0 && view.pageNum >= view.pageCount)
            view.setPage(0)
    }
}
